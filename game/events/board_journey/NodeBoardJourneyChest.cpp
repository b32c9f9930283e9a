/*
 * Shows a building's bonus chest with a running clock and a popup of its bonus items. attach()
 * creates the widget for one building, and initWith() loads the layout, fills the popup and starts
 * a one-second tick. From then on onSecondTick() reads the time left from the rules and sets the
 * clock, the popup text and the visibility, while a tap replays the popup's animation. The bonus
 * items are read once, at creation.
 */
#include "game/events/board_journey/NodeBoardJourneyChest.h"

#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyPictures.h"
#include "game/events/board_journey/BoardJourneyRules.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kIconHolderEntry = 1044;
constexpr int kIconTextOffset = 20;
constexpr float kIconScale = 0.39f;
constexpr float kPopupGrowSeconds = 0.2f;
constexpr float kPopupShownSeconds = 2.0f;

}  // namespace

NodeBoardJourneyChest* NodeBoardJourneyChest::attach(engine::Node* holder, int building) {
    if (!holder) return nullptr;
    auto* widget = engine::createRefWith(&NodeBoardJourneyChest::initWith, building);
    if (widget) holder->addChild(widget, 0, layoutName(kLayoutEntry));
    return widget;
}

bool NodeBoardJourneyChest::initWith(int building) {
    if (!Node::init()) return false;
    // Checked before building_ is used to look up the bonus and the time left, so both get an
    // index in 0..kBuildings - 1.
    if (building < 0 || building >= BoardJourneyRules::kBuildings) return false;
    building_ = building;
    const std::string file = layoutName(kLayoutEntry);
    layout_ = engine::LayoutReader::createNode(file);
    if (!layout_) return false;
    addChild(layout_);
    const bool shakes = BoardJourneyRules::guideStep() >= kShakeFromGuideStep;
    // Before guide step 6 the frame range is 0 to 0, so the chest stays still. The step is read
    // once: a chest attached earlier does not start shaking when the guide moves on.
    timeline_ = runLayoutTimeline(layout_, file, 0, shakes ? kShakeLastFrame : 0, shakes);
    button_ = dynamic_cast<engine::Widget*>(childByEntry(layout_, kButtonEntry));
    if (button_) {
        button_->setTag(0);
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
    }
    clock_ = childByEntryAs<engine::Text>(layout_, kClockEntry);
    popup_ = childByEntry(layout_, kPopupEntry);
    popupText_ = childByEntryAs<engine::Text>(popup_, kPopupTextEntry);
    // The popup is hidden by scale rather than visibility, because the tap animation grows it from
    // 0 and shrinks it back.
    if (popup_) popup_->setScale(0);
    const auto& bonus = BoardJourneyRules::buildingBonus(building_);
    const std::string holderName = layoutName(kIconHolderEntry);
    for (size_t i = 0; i < bonus.size(); ++i) {
        // Holders are found by name plus index, such as "pack_0". A bonus item without a holder or
        // an icon is skipped and the others still show.
        engine::Node* slot = popup_ ? popup_->getChildByName(holderName + std::to_string(i)) : nullptr;
        engine::Node* icon =
            slot ? ItemInventory::createItemIcon(bonus[i].item, bonus[i].amount, kIconTextOffset, true) : nullptr;
        if (!icon) continue;
        icon->setScale(kIconScale);
        slot->addChild(icon);
    }
    // Run once by hand, or the layout's own clock text would stand until the first scheduled tick
    // a second later.
    onSecondTick();
    schedule([this](float) { onSecondTick(); }, 1.0f, "journey_bonus_clock");
    return true;
}

void NodeBoardJourneyChest::onSecondTick() {
    const int left = BoardJourneyRules::buildingRewardTimeLeft(building_);
    const std::string clock = formatClock(left);
    if (clock_) clock_->setString(clock);
    if (popupText_)
        setLocalizedText(popupText_, FeatureStrings::localizedText(journey::kTexts, kPopupTextRow) + " " + clock);
    // Set on each tick from the time left, so the chest hides at zero and shows again if the rules
    // report time once more.
    setVisible(left > 0);
}

void NodeBoardJourneyChest::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended || !popup_) return;
    playSoundEffect(kClickSound);
    // Stops an earlier run, whose closing step would otherwise shrink the popup during the new
    // one. A second tap restarts the full 0.2 + 2.0 + 0.2 = 2.4 seconds.
    popup_->stopAllActions();
    popup_->setScale(0);
    popup_->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopupGrowSeconds, 1.0f),
                                               engine::DelayTime::create(kPopupShownSeconds),
                                               engine::ScaleTo::create(kPopupGrowSeconds, 0.0f)));
}

}  // namespace game
