/*
 * Shows a countdown while the timed coin bonus runs, rereading the seconds left from the inventory
 * once a second, and opens an info panel on a tap. The icon keeps no time of its own, so each
 * refresh corrects it.
 */
#include "game/hud/CoinBonusIcon.h"
#include "game/ui/NodeHelpers.h"

#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/economy/ItemInventory.h"
#include "game/popups/LayerCoinBonusInfo.h"
#include "game/ui/ButtonFeedback.h"
#include "game/ui/HudCountdown.h"
#include "game/ui/PanelSupport.h"

namespace game {

void CoinBonusIcon::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry, kLoopLastFrame, true);
    button_ = bindButton(childByEntryAs<engine::Widget>(layoutNode, kButtonEntry));
    countdown_ = textChild(childByEntries(button_.get(), {kBoxEntry, kCountdownEntry}));
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
}

void CoinBonusIcon::refreshView() {
    if (!layoutNode_) return;
    const int seconds = ItemInventory::unlimitedSecondsLeft(GameItem::levelCoinBonusTime);
    // Hides the layout node, not the icon, so the tick goes on and a bonus that starts later shows
    // up within a second. One second left still shows; zero hides.
    layoutNode_->setVisible(seconds >= 1);
    if (seconds >= 1 && countdown_) countdown_->setString(formatHudCountdown(seconds));
}

void CoinBonusIcon::onSecondTick(float) { refreshView(); }

void CoinBonusIcon::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    showButtonFeedback(dynamic_cast<engine::Node*>(sender), type);
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    engine::Node* host = getParent();
    // The panel's name doubles as the guard against a second copy on a double tap.
    if (!host || host->getChildByName(kInfoName)) return;
    if (LayerCoinBonusInfo* info = LayerCoinBonusInfo::create()) host->addChild(info, 0, kInfoName);
}

}  // namespace game
