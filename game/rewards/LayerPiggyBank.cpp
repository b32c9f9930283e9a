/*
 * Shows the piggy bank's coins, its remaining time and the button that opens it for a price. init
 * binds the parts, fills them through refreshView and repeats that every second, so the panel
 * holds no count of its own and follows PiggyBankRules. The coin count decides between lock and
 * price, and the remaining time decides between the progress text and the last-day box. Buying
 * only sends a message to the host; no coins are granted here.
 */
#include "game/rewards/LayerPiggyBank.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/rewards/LayerPiggyBankHelp.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Entries of the layout.
constexpr int kBuyEntry = 60;
// Some entries are looked up below others: the lock below the buy button, the bar 129 below its
// group 336, and 43, 1535 and 1537 below the last-day box 1527. The rest are looked up from
// content_.
constexpr int kLockEntry = 1531;
constexpr int kHelpEntry = 892;
constexpr int kProgressEntry = 11;
constexpr int kBarGroupEntry = 336;
constexpr int kBarEntry = 129;
constexpr int kLastDayBoxEntry = 1527;
constexpr int kCoinTotalEntry = 43;
constexpr int kYourCoinsEntry = 1535;
constexpr int kLastDayEntry = 1537;

}  // namespace

bool LayerPiggyBank::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kBankOpenLastFrame)) return showsLoadFailure();

    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    buyButton_ = bindButton(childByEntry(content_, kBuyEntry), kBuyTag);
    priceLabel_ = textChild(buyButton_);
    lockSign_ = childByEntry(buyButton_, kLockEntry);
    bindButton(childByEntry(content_, kHelpEntry), kHelpTag);
    progressText_ = childByEntryAs<engine::Text>(content_, kProgressEntry);
    engine::Node* barGroup = childByEntry(content_, kBarGroupEntry);
    progressBar_ = childByEntryAs<engine::LoadingBar>(barGroup, kBarEntry);
    barLabel_ = textChild(barGroup);
    // The clock is created only if the layout has a node for it; otherwise clock_ stays null, and
    // refreshView and countdown() allow for that.
    if (engine::Node* clockNode = childByEntry(content_, NodeCountdownClock::kNodeNameEntry)) {
        clock_ = NodeCountdownClock::create();
        if (clock_) clock_->attachToLayout(clockNode, this, kClockFile);
    }
    lastDayBox_ = childByEntry(content_, kLastDayBoxEntry);
    coinTotal_ = childByEntryAs<engine::Text>(lastDayBox_, kCoinTotalEntry);

    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry)))
        setLocalizedText(title, piggytext::kTitle);
    if (engine::Text* label = textChild(childByEntry(lastDayBox_, kYourCoinsEntry)))
        setLocalizedText(label, piggytext::kYourCoins);
    if (engine::Text* note = textChild(childByEntry(lastDayBox_, kLastDayEntry)))
        setLocalizedText(note, piggytext::kLastDay);

    // Called once directly, because the schedule first fires after a second and the layout's own
    // texts would show until then.
    refreshView();
    schedule([this](float) { refreshView(); }, 1.0f, "piggy_bank_tick");
    return true;
}

// Reads count and time once at the top, so the parts agree within one pass. Parts that weren't
// found are skipped one by one.
void LayerPiggyBank::refreshView() {
    const int coins = PiggyBankRules::count();
    const int left = PiggyBankRules::remainingSeconds();
    const bool openable = coins >= PiggyBankRules::kOpenCoins;
    // Button, price and lock hang on the same test: below kOpenCoins the button is off and shows
    // the lock, from exactly kOpenCoins on it is live and shows the price.
    if (buyButton_) buyButton_->setEnabled(openable);
    if (priceLabel_) priceLabel_->setVisible(openable);
    if (lockSign_) lockSign_->setVisible(!openable);
    // The cast comes first, so the division is done in floating point: half of kFullCoins gives
    // 50.
    if (progressBar_) progressBar_->setPercent(static_cast<float>(coins) * 100.0f / PiggyBankRules::kFullCoins);
    if (coinTotal_) coinTotal_->setString(FeatureStrings::formatThousands(coins));
    if (barLabel_)
        barLabel_->setString(FeatureStrings::formatThousands(coins) + " / " +
                             FeatureStrings::formatThousands(PiggyBankRules::kFullCoins));
    if (clock_) clock_->refreshView(left);

    // Includes exactly kLastDaySeconds and anything below, zero too. From then on the box with the
    // coin total takes the place of the progress text.
    const bool lastDay = left <= PiggyBankRules::kLastDaySeconds;
    if (lastDayBox_) lastDayBox_->setVisible(lastDay);
    if (!progressText_) return;
    progressText_->setVisible(!lastDay);
    if (lastDay) return;
    // Tested before openable, so a count that meets both limits reads as full.
    if (coins >= PiggyBankRules::kFullCoins) {
        setLocalizedText(progressText_, piggytext::kFull);
    } else if (openable) {
        setLocalizedText(progressText_, piggytext::kOpenable);
    } else {
        // Reached only below kOpenCoins, so the number shown is at least 1.
        setLocalizedText(progressText_, localizedString(piggytext::kOnly) + " " +
                                            std::to_string(PiggyBankRules::kOpenCoins - coins) + " " +
                                            localizedString(piggytext::kMoreToOpen));
    }
}

// Null when the layout had no place for the clock, so callers have to test it.
engine::Text* LayerPiggyBank::countdown() const { return clock_ ? clock_->label() : nullptr; }

void LayerPiggyBank::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kCloseTag:
            // The callback captures nothing, so posting the notification doesn't depend on the
            // panel still being there.
            close(kCloseSound, kBankCloseFirstFrame, kBankCloseLastFrame,
                  [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
            break;
        case kBuyTag:
            // Asked again on every tap while the host has not answered: the delivery grants
            // each purchase it reports once, and a bank bought already pays nothing more.
            if (PiggyBankRules::count() < PiggyBankRules::kOpenCoins || PiggyBankRules::isBought()) return;
            // The count was read afresh above, since the button's state may be up to a second old;
            // a tap that fails those tests makes no sound and sends nothing.
            playSoundEffect(kClickSound);
            sendHostMessage(kHostBuyMessage);
            break;
        case kHelpTag:
            // One page however often it is tapped before the page covers the button.
            if (engine::Node* parent = getParent(); parent && !parent->getChildByName(LayerPiggyBankHelp::kNodeName)) {
                // The help page is added to the parent, beside this panel, under the name that the
                // test above looks for.
                if (auto* help = LayerPiggyBankHelp::create()) parent->addChild(help, 0, LayerPiggyBankHelp::kNodeName);
            }
            break;
        default: break;
    }
}

}  // namespace game
