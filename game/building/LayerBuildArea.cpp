/*
 * Shows the room under construction and runs its build mode. init reads the build record, makes
 * one skeleton per item and binds three panels whose timelines start on the hidden frame; the
 * later steps slide those panels in and out. The picture is redrawn by refreshView from
 * BuildProgress together with selectedItem_ and selectedStyle_, so these are changed first and
 * refreshView is called after. A purchase goes through selectPurchasedItem, style taps and
 * confirmStyle, then either back to the button panel or through celebrateArea to the reward popup.
 */
#include "game/building/LayerBuildArea.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/building/BuildTexts.h"
#include "game/building/LayerBuildReward.h"
#include "game/building/LayerBuildSelect.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

void (*LayerBuildArea::leaveBuildModeHook)() = nullptr;
void (*LayerBuildArea::replaceLobbyHook)() = nullptr;
void (*LayerBuildArea::enterBuildModeHook)() = nullptr;
LayerBuildArea* LayerBuildArea::instance = nullptr;

namespace {

constexpr const char* kPictureName = "picture";
constexpr float kStylePictureWidth = 104.0f;

// Item skeletons, effects and the celebration share this one point, so a skeleton's own drawing
// decides where in the room its piece appears.
const engine::Vec2 kRoomCentre{360, 640};
constexpr const char* kSparklesName = "stars";
constexpr const char* kSmokeName = "smoke";

// A skeleton's own atlas: its file with ".atlas" for ".skel".
std::string atlasOf(const std::string& skeleton) {
    // For example "room/bed.skel" gives "room/bed.atlas"; a name without ".skel" comes back
    // unchanged.
    const size_t dot = skeleton.rfind(".skel");
    return dot == std::string::npos ? skeleton : skeleton.substr(0, dot) + ".atlas";
}

// The panel's timeline places the panel itself, so its contents rise instead.
void raiseContents(engine::Node* panel, float rise) {
    // The rise is added to the current positions, so a second call would raise the contents again.
    if (!panel) return;
    for (const auto& child : panel->getChildren()) child->setPositionY(child->getPositionY() + rise);
}

// An item's look: its confirmed style, or the first one while only paid (or damaged).
int styleOfSlot(int slot) { return slot >= 2 && slot <= BuildProgress::kStyleCount ? slot - 1 : 0; }

// A sprite of `picture` under `parent`, scaled to `width`, replacing the one of that name.
engine::Sprite* putPicture(engine::Node* parent, const std::string& name, const std::string& picture,
                           const engine::Vec2& position, float width) {
    if (!parent) return nullptr;
    // The old picture goes before the new one is tried, so an empty name or a failed load leaves
    // the place blank rather than showing another item's look.
    if (engine::Node* old = parent->getChildByName(name)) old->removeFromParent();
    if (picture.empty()) return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return nullptr;
    // The scale is uniform: a picture 208 wide put at width 104 gets 0.5, in height too. A zero
    // width keeps the scale as it is and avoids the division.
    const float w = sprite->getContentSize().width;
    if (w > 0) sprite->setScale(width / w);
    sprite->setPosition(position);
    parent->addChild(sprite, 0, name);
    return sprite;
}

}  // namespace

LayerBuildArea::~LayerBuildArea() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    // A newer area layer may already have taken the pointer when this one is destroyed, so it is
    // cleared only if it is still ours.
    if (instance == this) instance = nullptr;
}

bool LayerBuildArea::init() {
    if (!Layer::init()) return false;
    instance = this;
    setName(kNodeName);
    BuildProgress::loadConfig();
    // Read once, after loadConfig, and kept for the layer's life: when the record moves on to
    // another area, this layer goes on showing the old one until a new layer is made.
    area_ = BuildProgress::currentArea();
    root_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    // Without its layout the layer still counts as created, only empty: the node pointers stay
    // null, which is why later methods test them before use.
    if (!root_) return true;
    addChild(root_);
    if (engine::Node* holder = childByEntry(root_, kBackgroundEntry)) {
        if (engine::Sprite* background = engine::Sprite::create(BuildPictures::backgroundName(area_))) {
            // Anchored at the middle of its bottom edge, the background extends upwards from the
            // holder.
            background->setAnchorPoint({0.5f, 0.0f});
            holder->addChild(background);
        }
    }
    items_ = childByEntry(root_, kItemsEntry);
    // The skeletons must exist before refreshView below, which decides their visibility and their
    // looks.
    addItemSkeletons();

    buttonPanel_ = childByEntry(root_, kButtonPanelEntry);
    buttonTimeline_ = bindPanel(buttonPanel_, kButtonPanelEntry);
    bindButton(childByEntry(buttonPanel_, kBackButtonEntry), kBackTag);
    engine::Widget* build = bindButton(childByEntry(buttonPanel_, kBuildButtonEntry), kBuildTag);
    buildButton_ = build;
    buildLabel_ = textChild(build);
    badge_ = childByEntry(build, kBadgeEntry);
    badgeText_ = textChild(badge_);

    stylePanel_ = childByEntry(root_, kStylePanelEntry);
    styleTimeline_ = bindPanel(stylePanel_, kStylePanelEntry);
    styleHint_ = childByEntryAs<engine::Text>(stylePanel_, kStyleHintEntry);
    confirmLabel_ = textChild(bindButton(childByEntry(stylePanel_, kConfirmEntry), kConfirmTag));
    for (int k = 0; k < BuildProgress::kStyleCount; ++k) {
        // The style buttons share one layout name followed by their number, and the tag carries
        // the same number: button 2 gets tag 6, which onButtonTouch turns back into style 2.
        engine::Node* button =
            stylePanel_ ? stylePanel_->getChildByName(layoutName(kStyleButtonEntry) + std::to_string(k)) : nullptr;
        bindButton(button, kFirstStyleTag + k);
        styleMarks_[k] = childByEntry(button, kStyleMarkEntry);
        stylePictures_[k] = childByEntry(button, kStylePictureEntry);
    }

    starPanel_ = childByEntry(root_, kStarPanelEntry);
    if (isTallScreen()) raiseContents(starPanel_, kTallScreenRise);
    starTimeline_ = bindPanel(starPanel_, kStarPanelEntry);
    starText_ = childByEntryAs<engine::Text>(starPanel_, kStarTextEntry);
    refreshTexts();
    engine::NotificationCenter::instance().addObserver(this, notify::kUpdateLanguage, [this] { refreshTexts(); });
    refreshView();
    return true;
}

void LayerBuildArea::refreshTexts() {
    if (buildLabel_) setLocalizedText(buildLabel_, buildtext::kBuild);
    if (styleHint_) setLocalizedText(styleHint_, buildtext::kChooseStyle);
    if (confirmLabel_) setLocalizedText(confirmLabel_, buildtext::kConfirm);
}

void LayerBuildArea::onEnter() {
    // The reward popup is added to this layer's parent, which init does not have yet, so the check
    // belongs here.
    Layer::onEnter();
    // A finished area whose reward was not paid (the game closed before its popup) pays it now.
    runAfterDelay(
        this, [this] { openRewardIfDue(); }, 0.0f);
}

// The tag is how onButtonTouch tells the buttons apart. A missing node, or one that is not a
// Widget, gives null and stays unbound.
engine::Widget* LayerBuildArea::bindButton(engine::Node* node, int tag) {
    auto* button = dynamic_cast<engine::Widget*>(node);
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
}

engine::Timeline* LayerBuildArea::bindPanel(engine::Node* panel, int entry) {
    if (!panel) return nullptr;
    engine::Timeline* timeline = runLayoutTimeline(panel, layoutName(entry), kHiddenFrame, kHiddenFrame, false);
    // The panel is held hidden until a later step plays its timeline; callers keep the result and
    // test it for null.
    if (timeline) timeline->gotoFrameAndPause(kHiddenFrame);
    return timeline;
}

void LayerBuildArea::addItemSkeletons() {
    if (!items_) return;
    for (int item = 0; item < BuildProgress::itemCount(area_); ++item) {
        const std::string file = BuildPictures::itemSkeletonName(area_, item);
        engine::SkeletonNode* skeleton = engine::SkeletonNode::create(file, atlasOf(file));
        if (!skeleton) continue;
        skeleton->setPosition(kRoomCentre);
        skeleton->setVisible(false);
        items_->addChild(skeleton, 0, kItemNamePrefix + std::to_string(item));
    }
    // Sized by the number of items, not by the skeletons made, so an item's number stays its index
    // even when another item's skeleton failed to load.
    shownLooks_.assign(static_cast<size_t>(BuildProgress::itemCount(area_)), std::string());
}

engine::Node* LayerBuildArea::itemNode(int item) const {
    return items_ ? items_->getChildByName(kItemNamePrefix + std::to_string(item)) : nullptr;
}

// Starts a look and remembers it per item. A look that does not loop starts over on each call; a
// looping one with the remembered name is left running.
void LayerBuildArea::showLook(int item, const std::string& animation, bool loop) {
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(itemNode(item));
    if (!skeleton || item < 0 || static_cast<size_t>(item) >= shownLooks_.size()) return;
    std::string& shown = shownLooks_[static_cast<size_t>(item)];
    // A look already playing goes on (a refresh does not restart its loop).
    if (shown == animation && loop) return;
    shown = animation;
    skeleton->setAnimation(0, animation, loop);
}

void LayerBuildArea::playEffect(const char* name, const std::string& file, int style) {
    if (!items_) return;
    // Removing the effect of the same name first keeps quick style taps from piling up sparkles.
    // An effect that has finished also stays in the tree until this line replaces it.
    if (engine::Node* old = items_->getChildByName(name)) old->removeFromParent();
    if (file.empty()) return;
    engine::SkeletonNode* effect = engine::SkeletonNode::create(file, atlasOf(file));
    if (!effect) return;
    effect->setPosition(kRoomCentre);
    // Order 1 draws the effect over the item skeletons, which are added at 0.
    items_->addChild(effect, 1, name);
    // The look's own animation, or the first one of an effect with fewer.
    const int count = static_cast<int>(effect->getSkeletonData().animations.size());
    // With three animations style 2 plays the third; with only one it falls back on index 0. An
    // effect without animations is added but plays nothing.
    if (count > 0) effect->setAnimation(0, effect->getAnimationName(style < count ? style : 0), false);
}

void LayerBuildArea::playSparkles() {
    playEffect(kSparklesName, BuildPictures::sparkleSkeletonName(area_, selectedItem_), selectedStyle_);
}

// Brings style marks, items, badge, star count and the lobby's build button in line with the
// record. It is called after each change and may be repeated freely, since showLook does not
// restart a running loop.
void LayerBuildArea::refreshView() {
    for (int k = 0; k < BuildProgress::kStyleCount; ++k) {
        if (styleMarks_[k]) styleMarks_[k]->setVisible(k == selectedStyle_);
        // With nothing selected the old pictures stay, so the style panel keeps them while it
        // slides out after a confirmation.
        if (selectedItem_ >= 0)
            putPicture(stylePictures_[k], kPictureName, BuildPictures::itemPictureName(area_, selectedItem_, k), {0, 0},
                       kStylePictureWidth);
    }
    for (int item = 0; item < BuildProgress::itemCount(area_); ++item) {
        // A slot below 1 means not built: the skeleton is hidden and gets no look. Slot 1 rests in
        // "ani_1_stop" and slot 2 in "ani_2_stop"; a value above kStyleCount falls back on
        // "ani_1_stop".
        const int slot = BuildProgress::itemSlotValue(area_, item);
        if (engine::Node* node = itemNode(item)) node->setVisible(slot >= 1);
        if (slot < 1) continue;
        // The item being chosen glows in the look tried; the others rest in their own.
        if (item == selectedItem_)
            showLook(item, "select_light_" + std::to_string(selectedStyle_ + 1), true);
        else
            showLook(item, "ani_" + std::to_string(styleOfSlot(slot) + 1) + "_stop", true);
    }
    const int affordable = BuildProgress::countAffordableItems();
    if (badgeText_) badgeText_->setString(std::to_string(affordable));
    if (badge_) badge_->setVisible(affordable > 0);
    if (starText_) starText_->setString(std::to_string(BuildProgress::starCount()));
    // The build button is a sibling of this layer, found by name under the shared parent. During
    // init there is no parent yet, so this step is skipped.
    if (auto* parent = getParent()) {
        if (auto* button = dynamic_cast<NodeBuildButton*>(parent->getChildByName(NodeBuildButton::kNodeName)))
            button->refreshView();
    }
}

void LayerBuildArea::enterEditMode() {
    // confirmStyle calls this while build mode is already on; saving the order again then would
    // store kEditingZOrder and lose the one to return to.
    if (!editing_) restingZOrder_ = getLocalZOrder();
    editing_ = true;
    // In build mode the room fills the screen over the lobby, under its popups.
    setLocalZOrder(kEditingZOrder);
    // Entering plays frames 20 to 40 and leaving plays 0 to 20, so both movements run forwards;
    // the panel is shown at 0 and at 40.
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    if (starTimeline_) starTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    refreshView();
    // Once the panel is in, the first visit's guide points at the build button.
    runAfterDelay(
        this,
        [this] {
            // Build mode may have been left during the delay, and the guide may be gone, so both
            // are tested again when the callback runs.
            if (editing_ && LayerTutorialGuide::instance && buildButton_)
                LayerTutorialGuide::instance->tryBuildIntroGuide(buildButton_);
        },
        kIntroGuideDelaySeconds);
}

void LayerBuildArea::leaveEditMode() {
    // Only an entry into build mode fills restingZOrder_, so without one the current order is left
    // alone.
    if (editing_) setLocalZOrder(restingZOrder_);
    editing_ = false;
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    if (starTimeline_) starTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
}

void LayerBuildArea::requestLeaveBuildMode() {
    // With a hook set nothing changes here: the lobby must call leaveEditing itself for the panels
    // to go.
    if (leaveBuildModeHook)
        leaveBuildModeHook();
    else
        leaveEditMode();
}

void LayerBuildArea::selectPurchasedItem(int item) {
    // Only an item already in the record can be styled, so the purchase has to be recorded before
    // this call.
    if (!BuildProgress::isItemBuilt(area_, item)) return;
    selectedItem_ = item;
    selectedStyle_ = 0;
    // This is where confirming_ is cleared, so after a confirmation further confirm and style taps
    // are ignored until the next purchase.
    confirming_ = false;
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    if (styleTimeline_) styleTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    refreshView();
    playSparkles();
}

void LayerBuildArea::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    // Feedback follows all touch phases, but an action runs only when the touch ends on the
    // button.
    if (type != engine::TouchEventType::Ended) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gets -1, which matches no branch below.
    const int tag = node ? node->getTag() : -1;
    playSoundEffect(kClickSound);
    if (tag == kBackTag) {
        requestLeaveBuildMode();
    } else if (tag == kBuildTag) {
        openBuildSelect();
    } else if (tag == kConfirmTag) {
        confirmStyle();
    } else if (tag >= kFirstStyleTag && tag < kFirstStyleTag + BuildProgress::kStyleCount && !confirming_) {
        // Trying a look changes only this layer, for example tag 5 selects style 1; the record is
        // written in confirmStyle.
        selectedStyle_ = tag - kFirstStyleTag;
        refreshView();
        playSparkles();
    }
}

void LayerBuildArea::openBuildSelect() {
    engine::Node* parent = getParent();
    // The popup is looked up by name, so a second tap on the build button does not open another
    // one.
    if (!parent || parent->getChildByName(LayerBuildSelect::kNodeName)) return;
    if (LayerBuildSelect* select = LayerBuildSelect::create())
        parent->addChild(select, 10, LayerBuildSelect::kNodeName);
}

void LayerBuildArea::confirmStyle() {
    // A second tap while the panel goes confirms nothing more.
    if (confirming_ || !BuildProgress::confirmStyle(area_, selectedItem_, selectedStyle_)) return;
    confirming_ = true;
    // Kept aside because selectedItem_ is cleared below, before the item's final look is started.
    const int item = selectedItem_;
    const std::string look = std::to_string(selectedStyle_ + 1);
    playEffect(kSmokeName, BuildPictures::smokeSkeletonName(area_, item), selectedStyle_);
    if (styleTimeline_) styleTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    // The piece takes its look with a bounce, then rests in it; nothing is selected any more.
    selectedItem_ = -1;
    showLook(item, "ani_" + look, false);
    if (auto* skeleton = dynamic_cast<engine::SkeletonNode*>(itemNode(item))) {
        skeleton->addAnimation(0, "ani_" + look + "_stop", true);
        // The resting look is noted as already shown although the bounce is still playing. The
        // refreshView below asks for that same looping name, and showLook returns at once instead
        // of cutting the bounce short.
        shownLooks_[static_cast<size_t>(item)] = "ani_" + look + "_stop";
    }
    refreshView();
    // When the last style makes the reward due, the button panel stays out and the celebration
    // leads to the popup; otherwise enterEditMode brings the button panel back for the next item.
    if (BuildProgress::isAreaRewardDue(area_)) {
        celebrateArea();
        return;
    }
    playSoundEffect("kvx_wor_iterator");
    enterEditMode();
}

void LayerBuildArea::celebrateArea() {
    playSoundEffect("kvx_con_popsinger");
    engine::SkeletonNode* star = engine::SkeletonNode::create(BuildPictures::kAreaCompleteSkeleton,
                                                              atlasOf(BuildPictures::kAreaCompleteSkeleton));
    if (star) {
        star->setPosition(celebrationPoint());
        addChild(star, kCelebrationZOrder, kCelebrationName);
        star->setAnimation(0, BuildPictures::kAreaCompleteAnimation, false);
    }
    runAfterDelay(
        this,
        [this, star] {
            // The popup is opened even when the star skeleton could not be made.
            if (star) star->removeFromParent();
            openRewardIfDue();
        },
        kRewardDelaySeconds);
}

engine::Vec2 LayerBuildArea::celebrationPoint() {
    // On a tall screen the point moves up by half the extra height, from y 640 to 720.
    return isTallScreen() ? kRoomCentre + engine::Vec2(0, kTallScreenRise / 2) : kRoomCentre;
}

void LayerBuildArea::openRewardIfDue() {
    engine::Node* parent = getParent();
    // An open popup must be looked for before calling open, because open pays the reward while it
    // creates the popup.
    if (!parent || parent->getChildByName(LayerBuildReward::kNodeName)) return;
    if (LayerBuildReward* reward = LayerBuildReward::open(area_))
        parent->addChild(reward, 10, LayerBuildReward::kNodeName);
}

}  // namespace game
