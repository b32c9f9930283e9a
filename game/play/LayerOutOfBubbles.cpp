/*
 * Sells extra shots for a held item or for coins, and on refusal picks the panel that comes next.
 * A held item goes before coins, both in how init dresses the buy button and in what buy does. The
 * price follows index, which a coin purchase moves on, so the next offer is priced from the next
 * step. showReopen is cleared when the panel opens and raised when it is declined.
 */
#include "game/play/LayerOutOfBubbles.h"

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/popups/LayerQuitLevelWarning.h"

namespace game {

namespace {
constexpr int kTitleRow = 202;
constexpr int kTextRow = 205;
constexpr int kUseRow = 572;
constexpr const char* kBoughtSound = "kvx_cha_search";

// Adds nothing when there is no board to receive the shots.
void grantShots() {
    if (LayerBoardPlay::instance) BoosterChain::addShooterBubbles(*LayerBoardPlay::instance, LayerOutOfBubbles::kShots);
}
}  // namespace

// Depends on index alone, so init and buy get the same price as long as no coin purchase comes
// between them.
int LayerOutOfBubbles::currentPrice() { return LevelDataStore::addFiveBubblesPrice(index); }

bool LayerOutOfBubbles::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kOpenSound);
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    if (isTallScreen()) {
        if (engine::Node* box = childByEntry(content_, kTextBoxEntry)) box->setPositionY(box->getPositionY() + kTallScreenBoxShift);
    }
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (engine::Text* text = textChild(childByEntry(content_, kTextBoxEntry))) setLocalizedText(text, kTextRow, 2);
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    engine::Widget* buyButton = bindButton(engine::findChild(content_, "btn_buy"), kBuyTag);
    engine::Node* price = engine::findChild(buyButton, "price_box");
    engine::Node* item = engine::findChild(buyButton, "item_box");
    const int held = ItemInventory::itemCount(GameItem::plusFiveBubbles);
    // The price and the item share one button, and exactly one of them is shown: the item from one
    // held upward, the price at zero.
    if (price) price->setVisible(held <= 0);
    if (item) item->setVisible(held > 0);
    if (held > 0) {
        // "Use" beside the item's picture, which carries the number held as a booster button does.
        if (engine::Text* t = textChild(item)) setLocalizedText(t, kUseRow);
        if (auto* count = dynamic_cast<engine::Text*>(engine::findPath(item, "item_picture/count_badge/count")))
            count->setString(std::to_string(held));
    } else if (engine::Text* t = textChild(price)) {
        t->setString(FeatureStrings::formatThousands(currentPrice()));
    }
    // Reached only once the layout has opened; a failed load leaves the flag as it was.
    showReopen = false;
    return true;
}

void LayerOutOfBubbles::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kBuyTag) {
        buy();
    } else {
        decline();
    }
}

void LayerOutOfBubbles::buy() {
    // The count is read afresh instead of trusting what init displayed. Paying with an item leaves
    // index alone, so the coin price does not rise.
    if (ItemInventory::itemCount(GameItem::plusFiveBubbles) > 0) {
        ItemInventory::addCount(GameItem::plusFiveBubbles, -1);
        close(kBoughtSound);
        grantShots();
        return;
    }
    // Taken before index moves, so the player is charged the step that was on offer, not the
    // following one.
    const int price = currentPrice();
    // An exact match is enough: with a price of 900, 900 coins buy and 899 open the store. That
    // return changes neither coins nor index, so the same offer can be taken afterwards.
    if (CoinCounter::count() < price) {
        // The store opens over the offer, which stays for the purchase.
        playSoundEffect(kClickSound);
        engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
        return;
    }
    CoinCounter::addCount(-price);
    ++index;
    close(kBoughtSound);
    grantShots();
}

void LayerOutOfBubbles::decline() {
    // The next panel is added to the parent, not to this closing one; without a parent none is
    // shown, but the offer still closes.
    engine::Node* parent = getParent();
    if (parent) {
        // Either allowance is enough for the video offer, which comes first. The warning about
        // collected event items is next, and the plain confirmation is the last resort.
        if (LayerExtraShotsVideoOffer::canOfferThisLevel() || LayerExtraShotsVideoOffer::canOfferToday()) {
            if (auto* offer = LayerExtraShotsVideoOffer::create())
                parent->addChild(offer, 0, layoutName(LayerExtraShotsVideoOffer::kNodeNameEntry));
        } else if (LayerQuitLevelWarning::hasCollectedEventItems()) {
            if (auto* warning = LayerQuitLevelWarning::create()) parent->addChild(warning, 0, LayerQuitLevelWarning::kNodeName);
        } else if (auto* confirm = LayerQuitLevelConfirm::create()) {
            parent->addChild(confirm, 0, LayerQuitLevelConfirm::kNodeName);
        }
    }
    // First and last frame are the same, so the closing motion is skipped and does not play
    // alongside the panel just added.
    close(kClickSound, kCloseLastFrame, kCloseLastFrame);
    // Set on refusal only; a purchase leaves it cleared.
    showReopen = true;
}

}  // namespace game
