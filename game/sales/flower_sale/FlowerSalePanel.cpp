// The flower sale's panel: three cards, each with its buy button, its purchases and the items
// chosen for its slots; the rules of the entries are in LayerFlowerSale.cpp.
#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostBridge.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 50;
constexpr int kTitleTextEntry = 22;
constexpr int kBodyEntry = 80;
constexpr int kCardsEntry = 177;
constexpr int kCardEntry = 1044;
constexpr int kCaptionHolderEntry = 2502;
constexpr int kCaptionEntry = 1019;
constexpr int kBuyEntry = 60;
constexpr int kPurchasesEntry = 2508;
constexpr int kHintEntry = 2509;
constexpr int kSlotEntry = 330;
constexpr int kCoinsEntry = 941;
constexpr int kChoiceButtonEntry = 2511;
constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";
constexpr const char* kContentName = "content";
// The mark of a slot still to pick, under its choice button.
constexpr const char* kPickMark = "pick";
constexpr float kIconScale = 0.47f;

// Rows of the sale's own table, kTexts; rows 3 and 4 are used by the popups.
constexpr int kTitleRow = 0;
constexpr int kCaptionRow = 1;
constexpr int kHintRow = 2;
constexpr int kBodyRow = 5;

// The name is the entry's layout name with the digit appended, so digit 2 finds the third card or
// slot. A null parent gives null, which lets callers chain lookups without testing each step.
engine::Node* numberedChild(const engine::Node* parent, int entry, int digit) {
    return parent ? parent->getChildByName(layoutName(entry) + std::to_string(digit)) : nullptr;
}

}  // namespace

// The cast also yields null for a null node, so the result of a lookup can be passed in directly
// and a text absent from the layout is skipped.
void LayerFlowerSale::setFeatureText(engine::Node* node, int row, int lines) {
    if (auto* text = dynamic_cast<engine::Text*>(node))
        setLocalizedText(text, FeatureStrings::localizedText(kTexts, row), lines);
}

void LayerFlowerSale::showItemIcon(engine::Node* place, Item item) {
    if (!place) return;
    // The old icon goes before the amount is tested: an empty item must clear the place, as when a
    // choice has been reset to -1. Returning first would leave the former choice on screen.
    if (engine::Node* old = place->getChildByName(kContentName)) old->removeFromParent();
    if (item.amount <= 0) return;
    engine::Node* icon = ItemInventory::createItemIcon(item.item, item.amount, 5, true);
    if (!icon) return;
    icon->setScale(kIconScale);
    const engine::Size size = place->getContentSize();
    // The position is in the place's own space, so half its content size centres the icon whatever
    // the place's position on the card.
    icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    place->addChild(icon, 0, kContentName);
}

bool LayerFlowerSale::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    setFeatureText(childByEntry(content_, kTitleTextEntry), kTitleRow, 1);
    setFeatureText(childByEntry(content_, kBodyEntry), kBodyRow, 2);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Node* cards = childByEntry(content_, kCardsEntry);
    // If the cards' container or one card is absent, bindCard() returns at once and that Card
    // keeps its null pointers; refreshView() and the accessors cope with those.
    for (int bundle = 0; bundle < kBundles; ++bundle) bindCard(bundle, numberedChild(cards, kCardEntry, bundle));
    // The clock is given a function, not a number, so each call to it works out the time left
    // afresh.
    clock_ = NodeCountdownClock::attachTicking(content_, this, kClockFile, [] { return remainingSeconds(); });
    // Comes after the cards are bound, because it draws through the pointers stored in cards_.
    refreshView();
    autoOpenFirstChoice();
    return true;
}

// Fills cards_[bundle] with the nodes that refreshView() later updates. Texts that stay the same
// while the panel is open (caption, hint, price, coins) are set here once and not kept.
void LayerFlowerSale::bindCard(int bundle, engine::Node* card) {
    if (!card) return;
    Card& bound = cards_[bundle];
    setFeatureText(childByEntry(childByEntry(card, kCaptionHolderEntry), kCaptionEntry), kCaptionRow, 1);
    setFeatureText(childByEntry(card, kHintEntry), kHintRow, 1);
    // Buy tags run from 1 to 3 and choice tags from 5 to 13, so the two ranges do not overlap and
    // onButtonTouch() can tell them apart by number alone.
    bound.buy = bindButton(childByEntry(card, kBuyEntry), kFirstBuyTag + bundle);
    if (engine::Text* price = textChild(bound.buy)) price->setString(priceText(bundle));
    if (auto* coins = childByEntryAs<engine::Text>(card, kCoinsEntry))
        coins->setString(FeatureStrings::formatThousands(bundleCoins(bundle)));
    bound.purchases = childByEntryAs<engine::Text>(card, kPurchasesEntry);
    // Bundles 0 and 1 have no third slot; a layout that shows one anyway gets no button for it.
    for (int slot = 0; slot < choiceSlots(bundle); ++slot) {
        engine::Node* slotNode = numberedChild(card, kSlotEntry, slot);
        // Kept apart from the choice button: the icon is drawn on this node and the choice popup
        // is placed by it.
        bound.slots[slot] = slotNode;
        // The tag packs bundle and slot into one number: bundle 2, slot 1 gives 5 + 3 x 2 + 1 =
        // 12.
        bound.choices[slot] =
            bindButton(childByEntry(slotNode, kChoiceButtonEntry), kFirstChoiceTag + kMaxChoiceSlots * bundle + slot);
    }
}

// Reads the stored entries again on each call and keeps no state of its own, so whoever changes a
// choice or a purchase count calls this afterwards: the choice popup and the purchase delivery
// both do.
void LayerFlowerSale::refreshView() {
    for (int bundle = 0; bundle < kBundles; ++bundle) {
        const Card& card = cards_[bundle];
        if (card.buy) card.buy->setEnabled(purchaseCount(bundle) < kMaxPurchases);
        if (card.purchases)
            card.purchases->setString(std::to_string(purchaseCount(bundle)) + "/" + std::to_string(kMaxPurchases));
        for (int slot = 0; slot < choiceSlots(bundle); ++slot) {
            const int choice = selectedChoice(bundle, slot);
            // With no choice the empty item removes the icon; option() is not asked for index -1.
            showItemIcon(card.slots[slot], choice < 0 ? Item{} : option(bundle, slot, choice));
            if (engine::Node* mark = card.choices[slot] ? card.choices[slot]->getChildByName(kPickMark) : nullptr)
                mark->setVisible(choice < 0);
        }
    }
}

// One stored choice in any bundle is enough to stop this, so the popup opens by itself only while
// all seven choice slots are empty.
void LayerFlowerSale::autoOpenFirstChoice() {
    for (int bundle = 0; bundle < kBundles; ++bundle)
        for (int slot = 0; slot < choiceSlots(bundle); ++slot)
            if (selectedChoice(bundle, slot) >= 0) return;
    // The delay is also needed because the panel has no parent during init(), and
    // openSelectPopup() does nothing without one.
    runAfterDelay(this, [this] { openSelectPopup(0, 0); }, kAutoChoiceSeconds);
}

void LayerFlowerSale::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    const int tag = tagOf(sender);
    if (tag == kCloseTag) {
        // The notification is handed to close() as its callback instead of being posted here.
        close(kCloseSound, kCloseFirstFrame, kCloseLastFrame,
              [] { engine::NotificationCenter::instance().post(notify::kCheckShowLayer); });
        return;
    }
    playSoundEffect(kClickSound);
    if (tag >= kFirstBuyTag && tag < kFirstBuyTag + kBundles) {
        const int bundle = tag - kFirstBuyTag;
        // Checked again at the tap, since the button's enabled state dates from the last
        // refreshView() and the count may have grown since.
        if (purchaseCount(bundle) >= kMaxPurchases) return;
        // Every slot is chosen before the host is asked; the delivery grants what is chosen then.
        const int missing = firstUnchosenSlot(bundle);
        // The tap then opens the popup in place of buying, and the player has to tap buy again.
        // With slots 0 and 1 of bundle 2 chosen, missing is 2 and the popup opens for that slot.
        if (missing >= 0) {
            openSelectPopup(bundle, missing);
            return;
        }
        // The messages are 84 to 86, one per bundle. No count or item changes here.
        sendHostMessage(kFirstBuyMessage + bundle);
        return;
    }
    // Undoes the packing of bindCard(): tag 12 gives 7, so bundle 7 / 3 = 2 and slot 7 % 3 = 1.
    // Tag 4 lies between the ranges, gives -1 and is ignored.
    const int choice = tag - kFirstChoiceTag;
    if (choice >= 0 && choice < kBundles * kMaxChoiceSlots)
        openSelectPopup(choice / kMaxChoiceSlots, choice % kMaxChoiceSlots);
}

void LayerFlowerSale::openSelectPopup(int bundle, int slot) {
    engine::Node* place = slotNode(bundle, slot);
    engine::Node* host = getParent();
    // The lookup by name keeps a second popup from opening over the first, for instance when the
    // automatic opening falls due after the player has already tapped a slot.
    if (!place || !host || host->getChildByName(LayerFlowerSaleSelect::kNodeName)) return;
    // create() takes no arguments and the popup's init() reads these statics, so all three must be
    // set before it is called.
    LayerFlowerSaleSelect::index = bundle;
    LayerFlowerSaleSelect::subIndex = slot;
    // Where the slot stands once the panel has opened: the opening scales the panel up.
    const float scale = content_->getScale();
    content_->setScale(1.0f);
    const engine::Size size = place->getContentSize();
    LayerFlowerSaleSelect::pos = place->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Full scale was needed only for the measurement; putting the old value back lets a running
    // opening go on from where it was.
    content_->setScale(scale);
    if (auto* popup = LayerFlowerSaleSelect::create()) host->addChild(popup, 0, LayerFlowerSaleSelect::kNodeName);
}

engine::Widget* LayerFlowerSale::buyButton(int bundle) const {
    return bundle >= 0 && bundle < kBundles ? cards_[bundle].buy : nullptr;
}

// Slot 2 of bundles 0 and 1 is inside the checked range but gives null, since bindCard() never
// fills it.
engine::Node* LayerFlowerSale::slotNode(int bundle, int slot) const {
    return bundle >= 0 && bundle < kBundles && slot >= 0 && slot < kMaxChoiceSlots ? cards_[bundle].slots[slot] : nullptr;
}

engine::Widget* LayerFlowerSale::choiceButton(int bundle, int slot) const {
    return bundle >= 0 && bundle < kBundles && slot >= 0 && slot < kMaxChoiceSlots ? cards_[bundle].choices[slot]
                                                                                   : nullptr;
}

engine::Text* LayerFlowerSale::purchasesText(int bundle) const {
    return bundle >= 0 && bundle < kBundles ? cards_[bundle].purchases : nullptr;
}

}  // namespace game
