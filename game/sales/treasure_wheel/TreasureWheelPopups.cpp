/*
 * Builds the wheel's four popups and handles their buttons. Each init loads its layout, binds the
 * buttons it finds and fills in the text rows; touches then come back by tag. The result popup
 * hands control to the panel through a notice when it closes. The offer and the confirmation share
 * opened and one touch handler, which sends a buy request and leaves the rest to the delivery.
 */
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kTitleLabelEntry = 22;
constexpr int kMessageEntry = 11;
constexpr int kOkEntry = 77;
constexpr const char* kOfferSound = "kvx_del_baseball";
constexpr const char* kHelpSound = "kvx_clo_rub";

// Goes through the panel's setter, so these rows come from the wheel's own text table.
void setRowText(engine::Text* text, int row, int lines = 1) { LayerTreasureWheel::setRowText(text, row, lines); }

// Null when the child is missing or is not a Text; setRowText accepts that, and the amount labels
// are tested before use.
engine::Text* textAt(engine::Node* parent, int entry) { return dynamic_cast<engine::Text*>(childByEntry(parent, entry)); }

}  // namespace

LayerSaleTreasureWheelComplete* LayerSaleTreasureWheelComplete::create(const TreasureWheelRules::Spin& spin) {
    return engine::createRefWith(&LayerSaleTreasureWheelComplete::initWith, spin);
}

bool LayerSaleTreasureWheelComplete::initWith(const TreasureWheelRules::Spin& spin) {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    // The spin is paid already (TreasureWheelRules::takeSpin): the popup only shows it.
    engine::Widget* ok = bindButton(childByEntry(content_, kOkEntry), kCloseTag);
    // kOkRow belongs to the main table. Row 3 of the wheel's table is the panel's spin hint, so
    // setRowText would show the wrong text here.
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, kOkRow);
    setRowText(textChild(childByEntry(content_, kTitleLabelEntry)), kTitleRow);
    setRowText(textAt(content_, kMessageEntry), kMessageRow, 2);
    coins_ = textAt(childByEntry(content_, kCoinBoxEntry), kAmountEntry);
    boosters_ = textAt(childByEntry(content_, kBoosterBoxEntry), kAmountEntry);
    // The amounts come from the spin passed in, not from the store, which holds the player's
    // totals.
    if (coins_) coins_->setString(FeatureStrings::formatThousands(spin.coins));
    if (boosters_) boosters_->setString("x" + std::to_string(spin.boosters));
    return true;
}

void LayerSaleTreasureWheelComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    // The notice goes along as close's callback: the panel waits for it before it flies a new
    // elite mark and enables its buttons again, so a close without it would leave the panel
    // waiting.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
          [] { engine::NotificationCenter::instance().post(LayerTreasureWheel::kClaimedNotice); });
}

// Shared by both init methods after they load their own layouts, since the entries for close, buy,
// title and message are the same in both. On a failed load nothing is bound and showsLoadFailure
// decides the answer.
bool TreasureWheelBuyPopup::opened(bool loaded, int titleRow, int messageRow, int messageLines) {
    if (!loaded) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Widget* buy = bindButton(childByEntry(content_, kBuyEntry), kBuyTag);
    if (engine::Text* price = textChild(buy))
        price->setString(FeatureStrings::formatPriceCents(TreasureWheelRules::kPriceCents));
    setRowText(textChild(childByEntry(content_, kTitleLabelEntry)), titleRow);
    setRowText(textAt(content_, kMessageEntry), messageRow, messageLines);
    return true;
}

void TreasureWheelBuyPopup::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        close();
    } else if (tag == kBuyTag) {
        // The popup stays: the delivery closes it once the purchase arrives.
        if (clicksOnBuy()) playSoundEffect(kClickSound);
        // Only asks for the purchase. No spin is owed until deliverSpin runs, so a purchase that
        // never arrives changes nothing in the store.
        sendHostMessage(TreasureWheelRules::kBuyMessage);
    }
}

bool LayerTreasureWheelLeaveOffer::init() {
    if (!Layer::init()) return false;
    // Its own sound instead of the common opening one.
    playSoundEffect(kOfferSound);
    if (!opened(loadLayout(layoutName(kLayoutEntry), kOpenLastFrame), kTitleRow, kMessageRow, 2)) return false;
    // After a failed load opened passes on showsLoadFailure's answer, so true alone does not prove
    // there is content to bind the later button in.
    if (!content_) return true;
    // Later carries the close tag, so the shared handler treats it exactly like the close button.
    engine::Widget* later = bindButton(childByEntry(content_, kLaterEntry), kCloseTag);
    if (engine::Text* label = textChild(later)) setLocalizedText(label, kLaterRow);
    return true;
}

bool LayerTreasureWheelCloseConfirm::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kOfferSound);
    // The title is the panel's own, row 0; only the message row belongs to the confirmation.
    return opened(loadLayout(layoutName(kLayoutEntry), kOpenLastFrame), LayerTreasureWheel::kTitleRow, kMessageRow, 2);
}

void LayerTreasureWheelCloseConfirm::hide() { close(); }

bool LayerSaleTreasureWheelHelp::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kHelpSound);
    if (!loadLayout(layoutName(kLayoutEntry), kOpenLastFrame)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    setRowText(textChild(childByEntry(content_, kTitleLabelEntry)), kTitleRow);
    // Entries and rows advance together: k = 0, 1, 2 puts rows 9, 10, 11 into entries 87, 88, 89,
    // each fitted into three lines.
    for (int k = 0; k < kLines; ++k) setRowText(textChild(childByEntry(content_, kFirstLineEntry + k)), kFirstLineRow + k, 3);
    return true;
}

void LayerSaleTreasureWheelHelp::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type)) close();
}

}  // namespace game
