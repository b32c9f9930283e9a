#include "game/building/LayerBuildArea.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/building/BuildTexts.h"
#include "game/building/LayerBuildReward.h"
#include "game/building/LayerBuildSelect.h"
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

// An item's look: its confirmed style, or the first one while only paid (or damaged).
int styleOfSlot(int slot) { return slot >= 2 && slot <= BuildProgress::kStyleCount ? slot - 1 : 0; }

// A sprite of `picture` under `parent`, scaled to `width`, replacing the one of that name.
engine::Sprite* putPicture(engine::Node* parent, const std::string& name, const std::string& picture,
                           const engine::Vec2& position, float width) {
    if (!parent) return nullptr;
    if (engine::Node* old = parent->getChildByName(name)) old->removeFromParent();
    if (picture.empty()) return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return nullptr;
    const float w = sprite->getContentSize().width;
    if (w > 0) sprite->setScale(width / w);
    sprite->setPosition(position);
    parent->addChild(sprite, 0, name);
    return sprite;
}

}  // namespace

LayerBuildArea::~LayerBuildArea() {
    engine::NotificationCenter::instance().removeAllObservers(this);
    if (instance == this) instance = nullptr;
}

bool LayerBuildArea::init() {
    if (!Layer::init()) return false;
    instance = this;
    setName(kNodeName);
    BuildProgress::loadConfig();
    area_ = BuildProgress::currentArea();
    root_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (!root_) return true;
    addChild(root_);
    if (engine::Node* holder = childByEntry(root_, kBackgroundEntry)) {
        if (engine::Sprite* background = engine::Sprite::create(BuildPictures::backgroundName(area_))) {
            background->setAnchorPoint({0.5f, 0.0f});
            holder->addChild(background);
        }
    }
    items_ = childByEntry(root_, kItemsEntry);

    buttonPanel_ = childByEntry(root_, kButtonPanelEntry);
    buttonTimeline_ = bindPanel(buttonPanel_, kButtonPanelEntry);
    bindButton(childByEntry(buttonPanel_, kBackButtonEntry), kBackTag);
    engine::Widget* build = bindButton(childByEntry(buttonPanel_, kBuildButtonEntry), kBuildTag);
    buildLabel_ = textChild(build);
    badge_ = childByEntry(build, kBadgeEntry);
    badgeText_ = textChild(badge_);

    stylePanel_ = childByEntry(root_, kStylePanelEntry);
    styleTimeline_ = bindPanel(stylePanel_, kStylePanelEntry);
    styleHint_ = childByEntryAs<engine::Text>(stylePanel_, kStyleHintEntry);
    confirmLabel_ = textChild(bindButton(childByEntry(stylePanel_, kConfirmEntry), kConfirmTag));
    for (int k = 0; k < BuildProgress::kStyleCount; ++k) {
        engine::Node* button = stylePanel_ ? stylePanel_->getChildByName(layoutName(kStyleButtonEntry) + std::to_string(k))
                                           : nullptr;
        bindButton(button, kFirstStyleTag + k);
        styleMarks_[k] = childByEntry(button, kStyleMarkEntry);
        stylePictures_[k] = childByEntry(button, kStylePictureEntry);
    }

    starPanel_ = childByEntry(root_, kStarPanelEntry);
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
    Layer::onEnter();
    // A finished area whose reward was not paid (the game closed before its popup) pays it now.
    runAfterDelay(
        this, [this] { openRewardIfDue(); }, 0.0f);
}

engine::Widget* LayerBuildArea::bindButton(engine::Node* node, int tag) {
    auto* button = dynamic_cast<engine::Widget*>(node);
    if (!button) return nullptr;
    button->setTag(tag);
    button->addTouchEventListener([this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    return button;
}

engine::Timeline* LayerBuildArea::bindPanel(engine::Node* panel, int entry) {
    if (!panel) return nullptr;
    engine::Timeline* timeline = runLayoutTimeline(panel, layoutName(entry), kHiddenFrame, kHiddenFrame, false);
    if (timeline) timeline->gotoFrameAndPause(kHiddenFrame);
    return timeline;
}

engine::Node* LayerBuildArea::itemNode(int item) const {
    return items_ ? items_->getChildByName(kItemNamePrefix + std::to_string(item)) : nullptr;
}

void LayerBuildArea::refreshView() {
    for (int k = 0; k < BuildProgress::kStyleCount; ++k) {
        if (styleMarks_[k]) styleMarks_[k]->setVisible(k == selectedStyle_);
        if (selectedItem_ >= 0)
            putPicture(stylePictures_[k], kPictureName, BuildPictures::itemPictureName(area_, selectedItem_, k), {0, 0},
                       kStylePictureWidth);
    }
    for (int item = 0; item < BuildProgress::itemCount(area_); ++item) {
        const int slot = BuildProgress::itemSlotValue(area_, item);
        // The selected item shows the look being chosen; the others their confirmed one.
        const int style = item == selectedItem_ ? selectedStyle_ : styleOfSlot(slot);
        const std::string name = kItemNamePrefix + std::to_string(item);
        if (slot < 1) {
            if (engine::Node* old = items_ ? items_->getChildByName(name) : nullptr) old->removeFromParent();
            continue;
        }
        putPicture(items_, name, BuildPictures::itemPictureName(area_, item, style),
                   BuildPictures::itemPosition(area_, item), BuildPictures::itemWidth(area_, item));
    }
    const int affordable = BuildProgress::countAffordableItems();
    if (badgeText_) badgeText_->setString(std::to_string(affordable));
    if (badge_) badge_->setVisible(affordable > 0);
    if (starText_) starText_->setString(std::to_string(BuildProgress::starCount()));
    if (auto* parent = getParent()) {
        if (auto* button = dynamic_cast<NodeBuildButton*>(parent->getChildByName(NodeBuildButton::kNodeName)))
            button->refreshView();
    }
}

void LayerBuildArea::enterEditMode() {
    if (!editing_) restingZOrder_ = getLocalZOrder();
    editing_ = true;
    // In build mode the room fills the screen over the lobby, under its popups.
    setLocalZOrder(kEditingZOrder);
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    if (starTimeline_) starTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    refreshView();
}

void LayerBuildArea::leaveEditMode() {
    if (editing_) setLocalZOrder(restingZOrder_);
    editing_ = false;
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    if (starTimeline_) starTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
}

void LayerBuildArea::requestLeaveBuildMode() {
    if (leaveBuildModeHook) leaveBuildModeHook();
    else leaveEditMode();
}

void LayerBuildArea::selectPurchasedItem(int item) {
    if (!BuildProgress::isItemBuilt(area_, item)) return;
    selectedItem_ = item;
    selectedStyle_ = 0;
    confirming_ = false;
    if (buttonTimeline_) buttonTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    if (styleTimeline_) styleTimeline_->gotoFrameAndPlay(kHiddenFrame, kShownAgainFrame, false);
    refreshView();
}

void LayerBuildArea::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    playSoundEffect(kClickSound);
    if (tag == kBackTag) {
        requestLeaveBuildMode();
    } else if (tag == kBuildTag) {
        openBuildSelect();
    } else if (tag == kConfirmTag) {
        confirmStyle();
    } else if (tag >= kFirstStyleTag && tag < kFirstStyleTag + BuildProgress::kStyleCount) {
        selectedStyle_ = tag - kFirstStyleTag;
        refreshView();
    }
}

void LayerBuildArea::openBuildSelect() {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(LayerBuildSelect::kNodeName)) return;
    if (LayerBuildSelect* select = LayerBuildSelect::create()) parent->addChild(select, 10, LayerBuildSelect::kNodeName);
}

void LayerBuildArea::confirmStyle() {
    // A second tap while the panel goes confirms nothing more.
    if (confirming_ || !BuildProgress::confirmStyle(area_, selectedItem_, selectedStyle_)) return;
    confirming_ = true;
    if (styleTimeline_) styleTimeline_->gotoFrameAndPlay(kShownFrame, kHiddenFrame, false);
    refreshView();
    if (BuildProgress::isAreaRewardDue(area_)) {
        playSoundEffect("kvx_con_popsinger");
        runAfterDelay(
            this, [this] { openRewardIfDue(); }, kRewardDelaySeconds);
        return;
    }
    playSoundEffect("kvx_wor_iterator");
    enterEditMode();
}

void LayerBuildArea::openRewardIfDue() {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(LayerBuildReward::kNodeName)) return;
    if (LayerBuildReward* reward = LayerBuildReward::open(area_)) parent->addChild(reward, 10, LayerBuildReward::kNodeName);
}

}  // namespace game
