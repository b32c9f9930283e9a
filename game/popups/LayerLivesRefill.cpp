/*
 * Shows the lives state, renewed each second, and sells a full refill. Init finds the labels,
 * draws them through refreshView and schedules a tick that calls it again. A release on the refill
 * button leads to refill, which checks the stock and the coins, closes the popup, sets the lives
 * to the maximum and adds a confirmation to the popup's former parent.
 */
#include "game/popups/LayerLivesRefill.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/GameItem.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/ui/LayerLayoutPopup.h"

namespace game {

namespace {

// Localised rows.
constexpr int kConfirmBodyRow = 0;
constexpr int kNextLifeRow = 1;
constexpr int kConfirmButtonRow = 3;
constexpr int kTitleRow = 5;
constexpr int kRefillButtonRow = 6;
constexpr int kConfirmTitleRow = 8;
constexpr int kRefillsOwnedRow = 15;

// Entries of the layout.
constexpr int kTimeEntry = 305;
constexpr int kNextLifeEntry = 2109;
// Has the same number as kPriceEntry, but the two are looked up under different nodes: this one in
// the panel, the price in the coin box.
constexpr int kCountEntry = 43;
constexpr int kCoinBoxEntry = 940;
constexpr int kPriceEntry = 43;
constexpr int kRefillBoxEntry = 2104;
constexpr int kRefillCountEntry = 155;
constexpr int kRefillButtonEntry = 2112;

}  // namespace

bool LayerLivesRefill::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();

    coinBox_ = childByEntry(content_, kCoinBoxEntry);
    priceLabel_ = childByEntryAs<engine::Text>(coinBox_, kPriceEntry);
    refillBox_ = childByEntry(content_, kRefillBoxEntry);
    refillCountLabel_ = childByEntryAs<engine::Text>(refillBox_, kRefillCountEntry);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    timeLabel_ = childByEntryAs<engine::Text>(content_, kTimeEntry);
    nextLifeCaption_ = childByEntryAs<engine::Text>(content_, kNextLifeEntry);
    countLabel_ = childByEntryAs<engine::Text>(content_, kCountEntry);

    closeButton_ = bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    refillButton_ = bindButton(childByEntry(content_, kRefillButtonEntry), kRefillTag);
    if (engine::Text* label = textChild(refillButton_)) setLocalizedText(label, kRefillButtonRow);

    // Fills the labels at once, so the popup does not show the layout's own texts until the first
    // tick.
    refreshView();
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, "lives_refill_tick");
    return true;
}

void LayerLivesRefill::refreshView() {
    if (nextLifeCaption_) setLocalizedText(nextLifeCaption_, kNextLifeRow);
    // Called before lives() is read, so the countdown and the count belong to the same refresh. A
    // negative result leaves the time label as it was.
    const int next = LayerLives::refreshLives();
    if (next >= 0 && timeLabel_) timeLabel_->setString(formatClock(next));
    if (countLabel_) {
        countLabel_->setString(std::to_string(LayerLives::lives()));
        countLabel_->setRotation(0);
    }
    const int refills = ItemInventory::itemCount(GameItem::livesRefill);
    if (refillCountLabel_) {
        setLocalizedText(refillCountLabel_, std::to_string(refills) + " " + localizedString(kRefillsOwnedRow));
    }
    if (priceLabel_) priceLabel_->setString(std::to_string(kRefillPrice));
    // Exactly one of the two boxes is meant to show: the refill box with one item or more, the
    // coin box with none.
    const bool owned = refills >= 1;
    if (refillBox_) refillBox_->setVisible(owned);
    if (coinBox_) coinBox_->setVisible(!owned);
}

void LayerLivesRefill::onSecondTick(float) { refreshView(); }

void LayerLivesRefill::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    switch (tagOf(sender)) {
        case kRefillTag:
            refill();
            break;
        case kCloseTag:
            close();
            break;
        default:
            break;
    }
}

void LayerLivesRefill::refill() {
    // The item is read now, not at the last refresh: it may have been spent or granted since.
    if (ItemInventory::itemCount(GameItem::livesRefill) < 1) {
        // Exactly 5000 coins are enough. With 4999 the store is asked for and the method returns
        // before anything is spent or closed.
        if (CoinCounter::count() < kRefillPrice) {
            engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
            return;
        }
        CoinCounter::addCount(-kRefillPrice);
    }
    playSoundEffect(kClickSound);
    ItemInventory::addCount(GameItem::livesRefill, -1);
    // Read before close, because the confirmation is added to this node once the popup is closing.
    // From there on the method uses just this local and static members.
    engine::Node* parent = getParent();
    close(nullptr);
    // Comes before the parent check, so the lives are set even when there is no node to hold a
    // confirmation.
    LayerLives::setLives(LayerLives::kMaxLives);
    if (!parent) return;
    if (LayerLayoutPopup* confirmation = LayerLayoutPopup::create(kConfirmationLayout, kConfirmTitleRow,
                                                                  kConfirmBodyRow, kConfirmButtonRow, 1)) {
        parent->addChild(confirmation, kConfirmationZOrder);
    }
}

}  // namespace game
