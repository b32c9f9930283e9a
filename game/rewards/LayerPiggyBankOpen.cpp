/*
 * Shows a coin amount that was handed in and, on collect, starts the coin flight before closing
 * itself. No stored value is read or written here: the amount comes from create(), is kept in
 * coins_ and serves both the label and the flight. A negative amount becomes 0, which still shows
 * the panel but flies nothing.
 */
#include "game/rewards/LayerPiggyBankOpen.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kCollectEntry = 15;
constexpr int kTotalBoxEntry = 1556;
constexpr int kTotalEntry = 241;
constexpr const char* kCoinsSound = "kvx_man_bcl";
constexpr float kCoinsSoundSeconds = 7.0f / 6.0f;

}  // namespace

LayerPiggyBankOpen* LayerPiggyBankOpen::create(int coins) {
    return engine::createRefWith(&LayerPiggyBankOpen::initWith, coins);
}

bool LayerPiggyBankOpen::initWith(int coins) {
    if (!Layer::init()) return false;
    coins_ = coins < 0 ? 0 : coins;
    if (!openLayout(kLayoutEntry, kPayoutOpenLastFrame)) return showsLoadFailure();
    engine::Widget* collect = bindButton(childByEntry(content_, kCollectEntry), kCloseTag);
    if (engine::Text* label = textChild(collect)) setLocalizedText(label, piggytext::kCollect, 1);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, piggytext::kTitle);
    coinTotal_ = childByEntryAs<engine::Text>(childByEntry(content_, kTotalBoxEntry), kTotalEntry);
    if (coinTotal_) coinTotal_->setString(FeatureStrings::formatThousands(coins_));
    runAfterDelay(
        this, [] { playSoundEffect(kCoinsSound); }, kCoinsSoundSeconds);
    return true;
}

void LayerPiggyBankOpen::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) != kCloseTag) return;
    // The flight is given the parent, not this panel, because the panel is about to close. Both
    // ends must therefore be in the parent's space: the start is given in it, and the counter's
    // position is converted to it.
    if (engine::Node* parent = getParent(); parent && coins_ > 0) {
        const engine::Vec2 from(isTallScreen() ? kTallFlightStartX : kFlightStartX, kFlightStartY);
        CoinCounter::flyCoins(parent, from, parent->convertToNodeSpace(CoinCounter::endPos), coins_);
    }
    close(kCloseSound, kPayoutCloseFirstFrame, kPayoutCloseLastFrame);
}

}  // namespace game
