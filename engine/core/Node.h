#pragma once
// The scene-graph node. Children are retained by their parent and drawn in (local z, insertion)
// order; anything negative in z draws before the parent itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BlockMemory.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class ActionManager;
class NodeComponent;
struct TargetActions;
class Renderer;
class Scene;

// Aligned to a cache line, so that the fields a frame reads of every node (see the first
// members) lie in one line, and a sprite's drawing fields in the next line of its own.
class alignas(64) Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    ENGINE_CREATE_FUNC(Node)
    Node();
    virtual bool init() { return true; }
    ~Node() override;
    // Nodes live in recycled blocks too: boards make and drop them by the hundred per shot.
    ENGINE_OBJECTS_IN_KEPT_BLOCKS

    // A short type name for tree dumps and diagnostics.
    virtual const char* typeName() const { return "Node"; }
    // The text a node shows, for tree dumps and tests; empty for nodes without text.
    virtual std::string describeText() const { return std::string(); }

    // --- tree -------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // Room for n children, for a builder that knows how many it is about to add.
    void reserveChildren(size_t n) { children_.reserve(n); }
    // First direct child with the name (one level only; chain calls for paths). Virtual so
    // that a container widget can answer for the children it keeps in an inner node.
    virtual Node* getChildByName(const std::string& name) const;
    virtual Node* getChildByTag(int tag) const;
    template <class T> T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    // Follows "a/b/c" one level per step; null when any step is missing.
    Node* findByPath(const std::string& path) const;
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    bool isAncestorOf(const Node* node) const;
    Scene* getScene() const;

    // --- identity ---------------------------------------------------------------------------
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The node's one component (null when none). Setting one takes it off any other node first.
    NodeComponent* getComponent() const { return component_; }
    void setComponent(NodeComponent* component);
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_.get(); }
    void setUserObject(Ref* object) { userObject_ = object; }

    // --- order ------------------------------------------------------------------------------
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setLocalZOrder(int z);
    float getGlobalZOrder() const { return globalZOrder_; }
    void setGlobalZOrder(float z) {
        globalZOrder_ = z;
        setShape(kHasGlobalZ, z != 0);
    }
    // Children in drawing order (sorts lazily).
    void sortAllChildren();
    unsigned orderOfArrival() const { return orderOfArrival_; }

    // --- geometry ---------------------------------------------------------------------------
    const Vec2& getPosition() const { return position_; }
    // Not virtual: nothing draws differently for being moved, and a moving scene calls it for
    // every node every frame.
    void setPosition(const Vec2& p) {
        position_ = p;
        markTransformDirty(false);
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Position as a fraction of the parent's content size (applied when set).
    void setNormalizedPosition(const Vec2& p);
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(const Vec2& a);
    Vec2 getAnchorPointInPoints() const { return anchorInPoints_; }
    // Scenes and layers place their origin, not their anchor, at the position.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    virtual void setScaleX(float s) { setScale(s, scaleY_); }
    virtual void setScaleY(float s) { setScale(scaleX_, s); }
    // Degrees, clockwise-positive. The 3-D rotation's z component is the 2-D rotation; a flat
    // node turned about x or y draws its plane as seen straight on (engine/core/Rotation3D.h
    // gives the sense and order), a Sprite3D in depth.
    float getRotation() const { return rotation3D_.z; }
    virtual void setRotation(float degrees) { setRotation3D(Vec3(rotation3D_.x, rotation3D_.y, degrees)); }
    const Vec3& getRotation3D() const { return rotation3D_; }
    void setRotation3D(const Vec3& r);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float s);
    void setSkewY(float s);
    Rect getBoundingBox() const;

    // Both are kept until something they depend on changes: a setter of this node for the
    // first, of this node or an ancestor (or a change of parent) for the second.
    // A moved node (the common change) rebuilds only the offset, here in line; a turn, scale or
    // skew also rebuilds the linear part, out of line.
    const AffineTransform& getNodeToParentTransform() const {
        if (linearDirty_) rebuildLinearTransform();
        if (offsetDirty_) {
            AffineTransform& t = localTransform_;
            const Vec2 anchorPts = ignoreAnchor_ ? Vec2() : anchorInPoints_;
            t.tx = position_.x - (t.a * anchorPts.x + t.c * anchorPts.y);
            t.ty = position_.y - (t.b * anchorPts.x + t.d * anchorPts.y);
            offsetDirty_ = false;
        }
        return localTransform_;
    }
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    const AffineTransform& getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 getWorldPosition() const;

    // --- look -------------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    // Opacity and color always cascade: a node shows its own value times its ancestors'.
    uint8_t getDisplayedOpacity() const;
    const Color3B& getColor() const { return color_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    Color3B getDisplayedColor() const;

    // --- life cycle -------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules of this node and its whole subtree.
    virtual void cleanup();

    // --- actions ----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling -------------------------------------------------------------------------
    // Per-frame `update(dt)`; lower priority runs first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Repeating callback every `interval` seconds (0: every frame), optionally `repeat` more
    // times after the first and starting after `delay`.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses this node's actions and schedules (not its children's).
    virtual void pause();
    virtual void resume();

    // --- drawing ----------------------------------------------------------------------------
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor);
    // Draws the node itself; `world` maps node space to design space.
    virtual void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {}
    // Whether this kind of node may add anything to the draw list by itself (its draw or its
    // visit). Asked once, when the node first joins a tree, so the answer is the class's, not
    // the moment's. Any derived class is taken to draw unless it says otherwise: a node that
    // draws nothing wrongly counted costs a visit, one wrongly left out vanishes.
    virtual bool drawsContent() const;
    // Nodes in this subtree, this one included, whose kind may draw. A visit passes over a
    // child whose subtree has none without calling it.
    unsigned drawingNodesInSubtree() const { return drawingInSubtree_; }
    // Whether a visit of this child could add anything: checked by the parent, in line.
    bool drawsWhenVisited() const { return visible_ && subtreeDraws_; }

protected:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);
    // Every setter that moves, turns, scales or skews the node, or shifts its anchor, calls
    // this; `linear` when the rotation, scale or skew part changed, not just the offset.
    void markTransformDirty(bool linear) {
        if (linear) linearDirty_ = true;
        offsetDirty_ = true;
        if (worldValid_) invalidateWorldTransform();
    }
    // This node's opacity and colour as shown under its parent's. Nearly every node is fully
    // opaque and white, and 255 * x / 255 is x: such a node passes its parent's values on
    // without the arithmetic.
    uint8_t shownOpacity(uint8_t parentOpacity) const {
        return opacity_ == 255 ? parentOpacity : cascade(opacity_, parentOpacity);
    }
    Color3B shownColor(const Color3B& parentColor) const {
        return color_ == Color3B::white() ? parentColor
                                          : Color3B(cascade(color_.r, parentColor.r), cascade(color_.g, parentColor.g),
                                                    cascade(color_.b, parentColor.b));
    }
    // A node's own opacity or colour channel times its parent's shown one.
    static uint8_t cascade(uint8_t own, uint8_t parent) { return static_cast<uint8_t>(unsigned(own) * parent / 255); }
    // Drops the cached world transform of this node and its subtree. A node whose cache is
    // already gone has none below it either, so the walk stops there.
    void invalidateWorldTransform();
    // The rotation, scale and skew part of the local transform; leaves the offset to rebuild.
    void rebuildLinearTransform() const;
    // Counts this node's own kind into its subtree's drawing nodes, once.
    void learnWhetherItDraws();
    // Adds (or with a negative delta takes away) drawing nodes to this node and its ancestors.
    void addDrawingNodes(int delta);

    // What a parent's visit may learn of a child from its first line alone, as bits of
    // `shape_`: whether it has children or a global z, whether it is a plain sprite (known
    // from its first visit on), and whether it draws behind its parent (a negative local z).
    static constexpr uint8_t kHasChildren = 1;
    static constexpr uint8_t kHasGlobalZ = 2;
    static constexpr uint8_t kKindKnown = 4;
    static constexpr uint8_t kPlainSprite = 8;
    static constexpr uint8_t kBehindParent = 16;
    // A plain sprite without children or global z: a parent draws it without the general visit.
    static constexpr uint8_t kPlainLeafSprite = kKindKnown | kPlainSprite;
    bool drawsAsPlainLeaf() const { return (shape_ & ~kBehindParent) == kPlainLeafSprite; }
    void setShape(uint8_t bit, bool on) { shape_ = static_cast<uint8_t>(on ? shape_ | bit : shape_ & ~bit); }
    // Fetches what the visits of the children a few places after the i-th will read.
    void fetchAheadOfChild(size_t i) const;

    // Fields a moving node reads or writes every frame (its step and its visit) fill the
    // object's first cache line with the vtable and reference count: a moved leaf sprite's
    // offset, opacity, colour and shape are all read from it. A scene of thousands of sprites
    // is bound by the lines it reads, not by arithmetic.
    Vec2 position_;
    // Cached transforms: the local one is rebuilt in two parts, since a move (the common
    // change) needs no trigonometry.
    mutable AffineTransform localTransform_;
    mutable bool linearDirty_ = true;
    mutable bool offsetDirty_ = true;
    mutable bool worldValid_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool ignoreAnchor_ = false;
    // Whether anything in the subtree may draw (drawingInSubtree_ != 0), and what this node's
    // kind answered: kept here beside `visible_`, since a parent reads them of every child and
    // a visit of this node reads the second before calling its draw.
    enum class OwnDrawing : uint8_t { NotAsked, Draws, DrawsNothing };
    bool subtreeDraws_ = false;
    OwnDrawing ownDrawing_ = OwnDrawing::NotAsked;
    uint8_t shape_ = 0;
    // anchor_ times contentSize_, kept by their setters: the offset of every move reads it.
    Vec2 anchorInPoints_;
    // The second line: what a visit of a node with children, and a sort, read.
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    bool reorderDirty_ = false;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    Vec3 rotation3D_;
    float skewX_ = 0, skewY_ = 0;
    mutable AffineTransform worldTransform_;
    Node* parent_ = nullptr;
    unsigned orderOfArrival_ = 0;
    bool running_ = false;
    // Whether the scheduler or the action manager may hold anything of this node: set by every
    // method here that hands them the node (they are reached through nowhere else). Most nodes
    // entering a running tree (every bubble's look) never had either, so their resume asks
    // neither.
    bool knownToManagers_ = false;
    // Whether an event listener was ever given this node as its target: a dying node asks the
    // dispatcher to drop its listeners only then, as that walks every listener of the screen,
    // and a launch's trail lets a hundred motes go in one frame.
    bool listenedTo_ = false;
    unsigned drawingInSubtree_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

private:
    friend class ActionManager;
    friend class EventDispatcher;
    // What the action manager has running on this node (null while nothing runs): starting or
    // stopping actions finds it without a lookup by address.
    TargetActions* actions_ = nullptr;
    NodeComponent* component_ = nullptr;  // retained
};

}  // namespace engine
