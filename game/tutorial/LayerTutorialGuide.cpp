/*
 * Draws the tutorial overlay: a dimmed panel, a text box, an animated hand, tap areas and a bright
 * picture of the nodes being taught. init builds it hidden; showStep, stepOnCounter and
 * showOwnStep fill these same parts and make it visible, and close removes hand and picture and
 * hides it. Targets and points come in world space and are converted before a child is placed. A
 * link node inside the level-start popup tells the overlay when that popup goes.
 */
#include "game/tutorial/LayerTutorialGuide.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/effects/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/ui/PanelSupport.h"

namespace game {

// Set by init to the newest overlay; null before the first one and after the newest is destroyed.
LayerTutorialGuide* LayerTutorialGuide::instance = nullptr;

// A hidden child of the level-start popup. The popup's children go with it, so this node's
// end is the popup's end, and it makes the overlay forget the popup then.
class TutorialPopupLink : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TutorialPopupLink)
    ~TutorialPopupLink() override {
        if (owner) owner->onLinkedPopupGone();
    }
    const char* typeName() const override { return "TutorialPopupLink"; }
    // Set to null by the overlay before it drops the link or is destroyed itself; the destructor
    // above then reports nothing.
    LayerTutorialGuide* owner = nullptr;
};

namespace {

// Draws a node as it appears on screen: under its parent's world transform, opacity and
// color, wherever the node it stands in for sits in the tree.
class WorldPlacedVisit : public engine::Node {
public:
    static WorldPlacedVisit* create(engine::Node* target) {
        WorldPlacedVisit* visit = engine::createRef<WorldPlacedVisit>();
        if (visit) visit->target_ = target;
        return visit;
    }
    void visit(engine::Renderer& renderer, const engine::AffineTransform&, uint8_t, const engine::Color3B&) override {
        if (!target_) return;
        engine::Node* parent = target_->getParent();
        // Without a parent there is nothing to inherit, so identity, full opacity and white leave
        // only the target's own values in effect.
        if (!parent) {
            target_->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
            return;
        }
        // The parent's values are passed, not the target's, because the target's visit adds its
        // own transform, opacity and color on top.
        target_->visit(renderer, parent->getNodeToWorldTransform(), parent->getDisplayedOpacity(),
                       parent->getDisplayedColor());
    }

private:
    engine::RefPtr<engine::Node> target_;
};

// The zero vector relative to the anchor is the anchor itself, so this gives the anchor's world
// position; node must not be null.
engine::Vec2 worldAnchor(const engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2()); }

}  // namespace

// Fails only when the base layer does. A missing layout or child just leaves its pointer null,
// which is why the showing methods test each part before using it.
bool LayerTutorialGuide::init() {
    if (!Layer::init()) return false;
    instance = this;

    const std::string rootName = layoutName(kRootEntry);
    rootNode_ = engine::LayoutReader::createNode(rootName);
    if (rootNode_) addChild(rootNode_.get(), 0);
    panel_ = childByEntryAs<engine::Widget>(rootNode_.get(), kPanelEntry);
    if (panel_) {
        // The layout is drawn for the short design; the panel has to block a tall screen too.
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        const engine::Size own = panel_->getContentSize();
        // Takes the larger value in each direction: a 720x1280 panel in a 720x1600 view becomes
        // 720x1600, and a panel larger than the view keeps its size.
        engine::Size size(own.width > visible.width ? own.width : visible.width,
                          own.height > visible.height ? own.height : visible.height);
        panel_->setContentSize(size);
        dimLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), size.width, size.height);
        if (dimLayer_) panel_->addChild(dimLayer_.get());
    }

    rootTimeline_ = engine::Timeline::create(rootName);
    if (rootTimeline_ && rootNode_) {
        rootNode_->runAction(rootTimeline_.get());
        // Plays the opening once, from the first frame to the last, without looping.
        rootTimeline_->gotoFrameAndPlay(0, rootTimeline_->getDuration(), false);
    }

    textBox_ = childByEntry(rootNode_.get(), kTextBoxEntry);
    textLabel_ = textChild(textBox_.get());
    messagePanel_ = childByEntry(rootNode_.get(), kMessagePanelEntry);
    messageButton_ = childByEntryAs<engine::Widget>(messagePanel_.get(), kMessageButtonEntry);
    tapArea_ = childByEntryAs<engine::Widget>(rootNode_.get(), kTapAreaEntry);
    tapAreaB_ = childByEntryAs<engine::Widget>(rootNode_.get(), kTapAreaBEntry);
    tapAreaC_ = childByEntryAs<engine::Widget>(rootNode_.get(), kTapAreaCEntry);
    for (engine::Widget* button : {tapArea_.get(), messageButton_.get(), tapAreaB_.get(), tapAreaC_.get()}) {
        if (!button) continue;
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    }
    // Only the starting tag: placeTapArea sets a new one for each step, such as kTagPassOn in
    // showStep.
    if (tapArea_) tapArea_->setTag(kTagClose);
    if (messageButton_) messageButton_->setTag(0);

    if (dimLayer_) dimLayer_->setOpacity(kDimOpacity);
    setVisible(false);
    return true;
}

LayerTutorialGuide::~LayerTutorialGuide() {
    // Another screen's overlay may have been built since; that one stays reachable.
    if (instance == this) instance = nullptr;
    // The link stays behind in the popup as an inert node.
    if (popupLink_) popupLink_->owner = nullptr;
}

// Keeps at most one popup, and only together with a link inside it. The earlier link is cut first,
// so the old popup's end can no longer reach this overlay; passing null only forgets the popup.
void LayerTutorialGuide::setLevelStartPopup(engine::Node* popup) {
    if (popup == levelStartPopup_) return;
    if (popupLink_) {
        // Cleared before the removal, because removing the link may destroy it, and its destructor
        // would then report the popup as gone.
        popupLink_->owner = nullptr;
        popupLink_->removeFromParent();
        popupLink_ = nullptr;
    }
    levelStartPopup_ = nullptr;
    if (!popup) return;
    TutorialPopupLink* link = TutorialPopupLink::create();
    if (!link) return;  // without a link nobody would say when the popup goes: do not keep it
    link->owner = this;
    link->setVisible(false);
    popup->addChild(link);
    popupLink_ = link;
    levelStartPopup_ = popup;
}

std::string LayerTutorialGuide::boosterGuideKey(GameItem item) {
    const int n = itemNumber(item);
    // Only the items numbered from preLevelBoosterA to preLevelBoosterD have a guide; the rest
    // give an empty string, which a caller has to check before using it as a key.
    if (n < itemNumber(GameItem::preLevelBoosterA) || n > itemNumber(GameItem::preLevelBoosterD)) return std::string();
    // The 13 fixed characters, an int of at most 11 and the terminator take 25 bytes, so the key
    // is not cut off.
    char key[32];
    std::snprintf(key, sizeof key, "booster_guide%d", n);
    return key;
}

// --- showing -------------------------------------------------------------------------------------

void LayerTutorialGuide::showStep(const std::string& text, int lines, float textBoxY, float handAngle,
                                  const engine::Vec2& handOffset, engine::Node* first, engine::Node* second,
                                  engine::Node* third) {
    // A null second or third node may be passed on; the vector version leaves it out.
    showStep(text, lines, textBoxY, handAngle, handOffset, std::vector<engine::Node*>{first, second, third});
}

void LayerTutorialGuide::showStep(const std::string& text, int lines, float textBoxY, float handAngle,
                                  const engine::Vec2& handOffset, const std::vector<engine::Node*>& targets) {
    // The first target is required, because the tap area and the hand are placed by its anchor;
    // the others only join the bright picture. Returning here changes nothing, so a step already
    // on screen stays.
    if (targets.empty() || !targets.front()) return;
    std::vector<engine::Node*> present;
    for (engine::Node* target : targets)
        if (target) present.push_back(target);
    const engine::Vec2 anchor = worldAnchor(present.front());

    setText(text, lines, textBoxY);
    if (dimLayer_) dimLayer_->setOpacity(kDimOpacity);
    if (messageButton_) messageButton_->setVisible(false);
    placeTapArea(tapArea_.get(), anchor, 1, kTagPassOn);
    placeHand(kHandName, anchor + handOffset, handAngle);
    makeBrightCopy(present);
    setVisible(true);
}

std::string LayerTutorialGuide::TextRef::get() const {
    // A null file means the row is one of the common strings; otherwise it is looked up in the
    // strings of that file.
    return file ? FeatureStrings::localizedText(file, row) : localizedString(row);
}

bool LayerTutorialGuide::stepOnCounter(const char* key, int from, const TextRef& text, int lines, float textBoxY,
                                       float handAngle, const engine::Vec2& handOffset,
                                       const std::vector<engine::Node*>& targets) {
    // Without the node to point at there is no step; the counter waits for a call that has it.
    if (targets.empty() || !targets.front()) return false;
    // Lets each step through once: with from = 2, a stored 2 becomes 3 and the step shows, and the
    // next call finds 3 and returns false. A missing counter reads as 0, so a new player can only
    // enter at step 0.
    if (getStoredInt(key, 0) != from) return false;
    // Stored before the step shows, so it counts as done even if the player leaves without
    // tapping.
    setStoredInt(key, from + 1);
    showStep(text.get(), lines, textBoxY, handAngle, handOffset, targets);
    return true;
}

// Takes tap point, scale and tag from the step instead of deriving them from a target. Hand and
// picture are touched only when the step asks for them, so those of an earlier step stay, as does
// the current dim opacity.
void LayerTutorialGuide::showOwnStep(const OwnStep& step) {
    setText(step.text, step.lines, step.textBoxY);
    if (messageButton_) messageButton_->setVisible(false);
    placeTapArea(tapArea_.get(), step.tapPoint, step.tapScale, step.tapTag);
    if (step.hand) placeHand(kHandName, step.handPoint, step.handAngle);
    if (!step.copyTargets.empty()) makeBrightCopy(step.copyTargets);
    setVisible(true);
}

void LayerTutorialGuide::setText(const std::string& text, int lines, float textBoxY) {
    if (textLabel_) setLocalizedText(textLabel_.get(), text, lines);
    // textBoxY is in the space of the box's parent, unlike the world points used for the tap area
    // and the hand.
    if (textBox_) textBox_->setPositionY(textBoxY);
}

void LayerTutorialGuide::placeTapArea(engine::Widget* area, const engine::Vec2& worldPoint, float scale, int tag) {
    if (!area) return;
    area->setVisible(true);
    area->setEnabled(true);
    // Opacity 0 makes the area unseen while it still takes touches; hiding it with setVisible
    // would stop them.
    area->setOpacity(0);
    area->setScale(scale);
    engine::Node* parent = area->getParent();
    // A position counts from the parent, so the world point is converted; without a parent the two
    // spaces are the same.
    area->setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
    area->setTag(tag);
}

engine::Node* LayerTutorialGuide::placeHand(const std::string& name, const engine::Vec2& worldPoint, float angle) {
    // A hand of this name is moved instead of added again, so following steps share one hand,
    // while another name gives a further hand. The result is null when the skeleton cannot be
    // created.
    engine::Node* hand = getChildByName(name);
    if (!hand) {
        engine::SkeletonNode* skeleton = engine::SkeletonNode::create(kHandSkeleton, kHandAtlas, 1.0f);
        if (!skeleton) return nullptr;
        skeleton->setAnimation(0, kHandAnimation, true);
        // Order 2 puts the hand above the bright picture at 1, which lies above the dimmed layout
        // at 0.
        addChild(skeleton, 2, name);
        hand = skeleton;
    }
    hand->setPosition(toOverlaySpace(worldPoint));
    hand->setRotation(angle);
    return hand;
}

// Draws the targets into an off-screen picture the size of the view and lays it over the dim
// layer, so they look lit. It is a snapshot: a target that moves or changes afterwards is not
// followed.
void LayerTutorialGuide::makeBrightCopy(const std::vector<engine::Node*>& targets) {
    removeCopy();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width);
    const int height = static_cast<int>(visible.height);
    engine::RenderTexture* picture = engine::RenderTexture::create(width, height);
    if (!picture) return;
    // Cleared to full transparency, so the dim layer stays visible around the targets.
    picture->beginWithClear(0, 0, 0, 0);
    for (engine::Node* target : targets) {
        if (!target) continue;
        if (WorldPlacedVisit* visit = WorldPlacedVisit::create(target)) picture->visitNode(visit);
    }
    picture->end();
    engine::Sprite* copy = engine::Sprite::createWithTexture(picture->getTexture());
    if (!copy) return;
    // Render targets keep their rows bottom first.
    copy->setFlippedY(true);
    // The picture's bottom-left corner is the design origin.
    copy->setPosition(toOverlaySpace(engine::Vec2(static_cast<float>(width) / 2, static_cast<float>(height) / 2)));
    addChild(copy, 1, kCopyName);
}

engine::Vec2 LayerTutorialGuide::toOverlaySpace(const engine::Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint);
}

void LayerTutorialGuide::removeChildNamed(const std::string& name) {
    if (engine::Node* child = getChildByName(name)) removeChild(child);
}

void LayerTutorialGuide::removeCopy() {
    removeChildNamed(kCopyName);
    // A live widget's controller joined the overlay as its host; it goes with its picture.
    if (liveWidget_) {
        liveWidget_->removeFromParent();
        liveWidget_ = nullptr;
    }
}

// Shows a real widget instead of a snapshot, under the same child name, so removeCopy clears
// either of them.
void LayerTutorialGuide::showLiveWidget(engine::Node* controller, engine::Node* layoutNode, const engine::Vec2& worldPoint) {
    // Has to run before liveWidget_ is set, since it removes the controller held there. With a
    // null layout node the old picture is gone and the new controller is not kept.
    removeCopy();
    if (!layoutNode) return;
    liveWidget_ = controller;
    addChild(layoutNode, 1, kCopyName);
    layoutNode->setPosition(toOverlaySpace(worldPoint));
}

// Ends the step but keeps the layout, text and tap areas for the next one. Only the hand named
// kHandName is removed; one placed under another name stays.
void LayerTutorialGuide::close() {
    removeCopy();
    removeChildNamed(kHandName);
    setVisible(false);
}

// Sends a press and a release of touch 0 at the same point through the normal dispatcher, as a
// finger would. Both are needed: a button reports Ended only for a touch whose beginning it took.
void LayerTutorialGuide::injectTap(const engine::Vec2& designPoint) {
    engine::EventDispatcher& input = engine::Director::getInstance()->getEventDispatcher();
    input.dispatchTouchBegan(0, designPoint);
    input.dispatchTouchEnded(0, designPoint);
}

}  // namespace game
