/*
 * Fills three slots with icons of what a build paid, then waits for a button to close it. initWith
 * lists the rewards in slot order and puts an icon in each holder that slot finds; onButtonTouch
 * only closes and passes on the callback. Nothing is granted here, so a missing slot or icon
 * changes the picture and not the player's holdings.
 */
#include "game/events/property_board/LayerPropertyBoardBuildReward.h"

#include <string>
#include <utility>

#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;

constexpr float kIconScale = 1.1f;

std::string slotName(int s) { return "slot_" + std::to_string(s + 1); }

}  // namespace

LayerPropertyBoardBuildReward* LayerPropertyBoardBuildReward::create(const Rules::Build& build,
                                                                     std::function<void()> done) {
    // Only build.item is read, and only while the popup is being set up, so the popup does not
    // need build afterwards.
    return engine::createRefWith(&LayerPropertyBoardBuildReward::initWith, build, std::move(done));
}

bool LayerPropertyBoardBuildReward::initWith(const Rules::Build& build, std::function<void()> done) {
    if (!Layer::init()) return false;
    done_ = std::move(done);
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (!content_) return true;
    setLocalizedText(textChild(content_->getChildByName("title_label")), localizedString(kTitleRow));
    // The order here decides the slot: coins in "slot_1", one of the building's item in "slot_2",
    // dice in "slot_3".
    const std::pair<GameItem, int> rewards[kSlots] = {{GameItem::coins, Rules::kBuildRewardCoins},
                                                      {build.item, 1},
                                                      {GameItem::propertyBoardDice, Rules::kBuildRewardDice}};
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* holder = slot(s);
        if (!holder) continue;
        if (engine::Node* icon = ItemInventory::createItemIcon(rewards[s].first, rewards[s].second, 0, false)) {
            icon->setScale(kIconScale);
            // Half the holder's size on both axes puts the icon at its middle, whatever size the
            // layout gives the slot.
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
        }
    }
    engine::Widget* collect = bindButton(content_->getChildByName("btn_collect"), kCollectTag);
    setLocalizedText(textChild(collect), localizedString(kCollectRow));
    return true;
}

engine::Node* LayerPropertyBoardBuildReward::slot(int s) const {
    return content_ ? content_->getChildByName(slotName(s)) : nullptr;
}

// Tags are not compared, because the collect button and the load-failure panel's button both have
// just this one thing to do.
void LayerPropertyBoardBuildReward::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, std::move(done_));
}

}  // namespace game
