#include "engine/core/Node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/core/AffineLanes.h"
#include "engine/core/ChildSnapshot.h"
#include "engine/core/Director.h"
#include "engine/core/NodeComponent.h"
#include "engine/core/Renderer.h"
#include "engine/core/Rotation3D.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

namespace {
unsigned g_nextArrival = 1;
// Children ahead of the visited one whose node is fetched early.
constexpr size_t kVisitPrefetchAhead = 4;
constexpr size_t kCacheLine = 64;
}

Node::Node() = default;

Node::~Node() {
    // Safety net: a node that dies must leave nothing behind that points at it.
    Director* director = Director::getInstanceIfAlive();
    if (director) {
        director->getScheduler().unscheduleAllForTarget(this);
        director->getScheduler().resumeTarget(this);
        if (listenedTo_) director->getEventDispatcher().removeEventListenersForTarget(this);
    }
    setComponent(nullptr);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->invalidateWorldTransform();
        child->release();
    }
    children_.clear();
}

// --- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int z) { insertChild(child, z); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child->parent_) return;
    child->tag_ = tag;
    insertChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (!child || child->parent_) return;
    child->name_ = name;
    insertChild(child, z);
}

void Node::insertChild(Node* child, int z) {
    // A child has one parent, and a node cannot contain itself.
    if (!child || child->parent_ || child == this || child->isAncestorOf(this)) return;
    child->learnWhetherItDraws();
    learnWhetherItDraws();
    child->retain();
    child->parent_ = this;
    if (child->drawingInSubtree_ != 0) addDrawingNodes(static_cast<int>(child->drawingInSubtree_));
    child->invalidateWorldTransform();
    child->localZOrder_ = z;
    child->setShape(kBehindParent, z < 0);
    child->orderOfArrival_ = g_nextArrival++;
    // The newest child has the latest arrival, so behind siblings no deeper in z it is already
    // in its place: a board adding motes and effects on top leaves its children sorted, and its
    // visit skips the sort.
    if (!children_.empty() && children_.back()->localZOrder_ > z) reorderDirty_ = true;
    children_.push_back(child);
    setShape(kHasChildren, true);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Looks ask for a child that is usually absent among siblings of the same name length;
    // the last byte turns most of them away before a full compare.
    const size_t size = name.size();
    const char last = name[size - 1];
    for (Node* child : children_) {
        const std::string& other = child->name_;
        if (other.size() == size && other[size - 1] == last &&
            std::char_traits<char>::compare(other.data(), name.data(), size) == 0)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::findByPath(const std::string& path) const {
    const Node* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(node);
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    if (child->drawingInSubtree_ != 0) addDrawingNodes(-static_cast<int>(child->drawingInSubtree_));
    child->invalidateWorldTransform();
    children_.erase(children_.begin() + static_cast<long>(index));
    setShape(kHasChildren, !children_.empty());
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    // Keep each child alive while it exits; a child's onExit may remove siblings.
    std::vector<Node*> children;
    children.swap(children_);
    setShape(kHasChildren, false);
    for (Node* child : children) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        if (child->drawingInSubtree_ != 0) addDrawingNodes(-static_cast<int>(child->drawingInSubtree_));
        child->invalidateWorldTransform();
    }
    for (Node* child : children) child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Scene* Node::getScene() const {
    const Node* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::setComponent(NodeComponent* component) {
    if (component == component_) return;
    if (component) {
        component->retain();
        if (component->owner_) component->owner_->setComponent(nullptr);
    }
    NodeComponent* old = component_;
    component_ = nullptr;
    if (old) {
        if (running_) old->onOwnerExit();
        old->owner_ = nullptr;
        old->release();
    }
    component_ = component;
    if (component) {
        component->owner_ = this;
        if (running_) component->onOwnerEnter();
    }
}

// --- order --------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;
    localZOrder_ = z;
    setShape(kBehindParent, z < 0);
    if (parent_) parent_->reorderDirty_ = true;
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    // No two children share an order of arrival, so the order is total and any sort gives the
    // one order: a list that was in order but for a child or two (the usual case, a frame
    // after one was added or moved in z) is put right in place, without the buffer a stable
    // sort takes from the heap on every call.
    const auto before = [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    };
    constexpr size_t kSortedInPlace = 32;
    if (children_.size() <= kSortedInPlace) {
        for (size_t i = 1; i < children_.size(); ++i) {
            Node* moving = children_[i];
            size_t j = i;
            for (; j > 0 && before(moving, children_[j - 1]); --j) children_[j] = children_[j - 1];
            children_[j] = moving;
        }
    } else {
        std::sort(children_.begin(), children_.end(), before);
    }
    reorderDirty_ = false;
}

// --- geometry -----------------------------------------------------------------------------

void Node::setNormalizedPosition(const Vec2& p) {
    Size s = parent_ ? parent_->getContentSize() : Size();
    setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    anchorInPoints_ = Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    markTransformDirty(false);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty(false);
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    anchorInPoints_ = Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    // The size only moves the node through its anchor.
    markTransformDirty(false);
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty(true);
}

void Node::setRotation3D(const Vec3& r) {
    rotation3D_ = r;
    markTransformDirty(true);
}

void Node::setSkewX(float s) {
    skewX_ = s;
    markTransformDirty(true);
}

void Node::setSkewY(float s) {
    skewY_ = s;
    markTransformDirty(true);
}

bool Node::drawsContent() const { return typeid(*this) != typeid(Node); }

void Node::learnWhetherItDraws() {
    if (ownDrawing_ != OwnDrawing::NotAsked) return;
    ownDrawing_ = drawsContent() ? OwnDrawing::Draws : OwnDrawing::DrawsNothing;
    // Not yet in a tree when first asked (or the root of one), so no ancestor to tell.
    if (ownDrawing_ == OwnDrawing::Draws) addDrawingNodes(1);
}

void Node::addDrawingNodes(int delta) {
    for (Node* n = this; n; n = n->parent_) {
        n->drawingInSubtree_ = static_cast<unsigned>(static_cast<int>(n->drawingInSubtree_) + delta);
        n->subtreeDraws_ = n->drawingInSubtree_ != 0;
    }
}

void Node::invalidateWorldTransform() {
    if (!worldValid_) return;
    worldValid_ = false;
    for (Node* child : children_) child->invalidateWorldTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

void Node::rebuildLinearTransform() const {
    // parent <- translate(position) * rotate(-rotation) * skew * scale * translate(-anchor)
    AffineTransform& t = localTransform_;
    if (rotation3D_.x != 0 || rotation3D_.y != 0) {
        // A tilted flat node shows the plane's turn seen straight on: the x and y rows of the
        // 3-D turn, applied to its x and y columns. The flat path below stays as it always was.
        const Mat3 turn = rotationMatrix(rotation3D_);
        const AffineTransform flat{turn.m[0][0], turn.m[1][0], turn.m[0][1], turn.m[1][1], 0, 0};
        const AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
        const AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
        t = flat * skew * scale;
        linearDirty_ = false;
        offsetDirty_ = true;
        return;
    }
    float radians = degreesToRadians(-rotation3D_.z);
    float c = std::cos(radians), s = std::sin(radians);
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform rotation{c, s, -s, c, 0, 0};
        AffineTransform skew{1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
        AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
        t = rotation * skew * scale;
    }
    linearDirty_ = false;
    offsetDirty_ = true;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    if (worldValid_) return worldTransform_;
    // A node keeps a cache only under cached ancestors, so that dropping caches can stop at
    // the first node without one.
    if (parent_) parent_->getNodeToWorldTransform();
    // Composed from this node outwards, the order answers have always been computed in.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    worldTransform_ = t;
    worldValid_ = true;
    return worldTransform_;
}

Vec2 Node::getWorldPosition() const {
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

// --- look ---------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    for (const Node* p = parent_; p; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// --- life cycle ---------------------------------------------------------------------------

namespace {
// Calls `visit` on each child as they were when the walk began, each held until the walk
// ends: a child's enter or exit may remove itself or its siblings. Most nodes entering or
// leaving have no child or one (every bubble and its look), which need no snapshot.
template <class Visit>
void forEachHeldChild(const std::vector<Node*>& children, Visit&& visit) {
    if (children.empty()) return;
    if (children.size() == 1) {
        Node* only = children.front();
        only->retain();
        visit(only);
        only->release();
        return;
    }
    const ChildSnapshot<Node> snapshot(children);
    for (Node* child : snapshot) visit(child);
}
}  // namespace

void Node::onEnter() {
    running_ = true;
    resume();
    if (component_) component_->onOwnerEnter();
    forEachHeldChild(children_, [this](Node* child) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachHeldChild(children_, [this](Node* child) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachHeldChild(children_, [this](Node* child) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pause();
    running_ = false;
    if (component_) component_->onOwnerExit();
    forEachHeldChild(children_, [this](Node* child) {
        if (child->parent_ == this && child->running_) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachHeldChild(children_, [](Node* child) { child->cleanup(); });
}

// --- actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    knownToManagers_ = true;
    Director::getInstance()->getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (Director* d = Director::getInstanceIfAlive()) d->getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ---------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    knownToManagers_ = true;
    Director::getInstance()->getScheduler().scheduleUpdate(this, this, priority, [this](float dt) { update(dt); });
    if (!running_) Director::getInstance()->getScheduler().pauseTarget(this);
}

void Node::unscheduleUpdate() {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, ~0u, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    knownToManagers_ = true;
    Director::getInstance()->getScheduler().schedule(this, this, key, std::move(callback), interval, repeat, delay,
                                                     !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    Director* d = Director::getInstanceIfAlive();
    if (!d) return;
    knownToManagers_ = true;
    d->getScheduler().pauseTarget(this);
    d->getActionManager().pauseTarget(this);
}

void Node::resume() {
    // Neither manager holds a pause or an entry of a node that never reached them.
    if (!knownToManagers_) return;
    Director* d = Director::getInstanceIfAlive();
    if (!d) return;
    d->getScheduler().resumeTarget(this);
    d->getActionManager().resumeTarget(this);
}

// --- drawing ------------------------------------------------------------------------------

// Siblings lie far apart in memory, and so do a child's own children: a visit fetches each
// line a few children before it reads it, in stages, each reading only lines an earlier stage
// fetched. The first line of a child further on; then, that line read, the next line its visit
// reads (a plain leaf sprite's quad, any other node's children list, order, anchor and size);
// for a child with children, its list of children, and then its first children's first lines,
// so that the first sprites of a group come from the cache as the later ones do.
[[gnu::always_inline]] inline void Node::fetchAheadOfChild(size_t i) const {
    const size_t count = children_.size();
    if (i == 0)
        for (size_t k = 0; k < count && k < 2 * kVisitPrefetchAhead; ++k) __builtin_prefetch(children_[k]);
    if (i + 2 * kVisitPrefetchAhead < count) __builtin_prefetch(children_[i + 2 * kVisitPrefetchAhead]);
    if (i + kVisitPrefetchAhead < count) {
        const Node* ahead = children_[i + kVisitPrefetchAhead];
        __builtin_prefetch(reinterpret_cast<const char*>(ahead) +
                           (ahead->drawsAsPlainLeaf() ? Sprite::kQuadOffset : kCacheLine));
    }
    if (i + 2 < count) {
        if (const Node* near = children_[i + 2]; near->shape_ & kHasChildren)
            __builtin_prefetch(near->children_.data());
    }
    if (i + 1 < count) {
        if (const Node* next = children_[i + 1]; next->shape_ & kHasChildren)
            for (size_t k = 0; k < next->children_.size() && k < kVisitPrefetchAhead; ++k)
                __builtin_prefetch(next->children_[k]);
    }
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                 const Color3B& parentColor) {
    if (!visible_) return;
    const AffineLanes worldLanes = AffineLanes::of(parentTransform) * AffineLanes::of(getNodeToParentTransform());
    const AffineTransform world = worldLanes.transform();
    const uint8_t opacity = shownOpacity(parentOpacity);
    const Color3B color = shownColor(parentColor);
    // Only a node with a global z looks back at the commands its subtree added.
    const size_t firstCommand = globalZOrder_ != 0 ? renderer.commands().size() : 0;
    // Whether anything below this node may draw: only then do the children's order and visits
    // matter. A node that draws nothing itself counts for nothing here either.
    if (children_.empty() || drawingInSubtree_ == (ownDrawing_ == OwnDrawing::Draws ? 1u : 0u)) {
        // Most drawn nodes are leaves: nothing to sort or to visit around the node's own draw.
        draw(renderer, world, opacity, color);
    } else {
        sortAllChildren();
        size_t i = 0;
        for (; i < children_.size() && (children_[i]->shape_ & kBehindParent); ++i)
            if (Node* child = children_[i]; child->drawsWhenVisited()) child->visit(renderer, world, opacity, color);
        // A bare container between drawing children: its draw is the empty one, not worth a call.
        if (ownDrawing_ != OwnDrawing::DrawsNothing) draw(renderer, world, opacity, color);
        const Color4B shown(color, opacity);
        for (; i < children_.size(); ++i) {
            fetchAheadOfChild(i);
            Node* child = children_[i];
            if (!child->drawsWhenVisited()) continue;
            // Nearly every drawing child of a busy scene: drawn without its virtual visit.
            if (child->drawsAsPlainLeaf())
                static_cast<Sprite*>(child)->visitPlainLeaf(renderer, worldLanes, shown);
            else
                child->visit(renderer, world, opacity, color);
        }
    }
    if (globalZOrder_ != 0) {
        // The subtree draws at this node's global z, except where a descendant sets its own.
        std::vector<DrawCommand>& commands = renderer.commands();
        for (size_t k = firstCommand; k < commands.size(); ++k)
            if (commands[k].globalZ == 0) commands[k].globalZ = globalZOrder_;
        if (commands.size() > firstCommand) renderer.markLayered();
    }
}

}  // namespace engine
