// The flower sale's choice popup and its purchase popup.
#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/ui/NodeHelpers.h"

namespace game {

// These three stand in for arguments to create(): the sale panel writes them just before it. index
// and subIndex are read once more when an option is tapped, so they must not change while the
// popup is open.
int LayerFlowerSaleSelect::index = 0;
int LayerFlowerSaleSelect::subIndex = 0;
engine::Vec2 LayerFlowerSaleSelect::pos;
// Must be set before the popup is created, since init() reads the bundle from it.
int LayerFlowerSaleComplete::buyIndex = 0;

namespace {

constexpr int kSelectOpenLastFrame = 25;
constexpr int kSelectCloseFirst = 75;
constexpr int kThreeOptionsEntry = 2517;
constexpr int kFourOptionsEntry = 2523;
constexpr int kListEntry = 1279;
constexpr int kOptionEntry = 127;
constexpr int kCheckEntry = 12;
constexpr int kOptionButtonEntry = 2125;
constexpr int kSelectCaptionEntry = 2522;
// How long the check mark stays visible before the popup starts to close.
constexpr float kChosenSeconds = 1.0f / 3.0f;
constexpr double kSelectCloseSeconds = 5.0 / 12.0;
constexpr float kAboveSlot = 62.0f;
constexpr float kScreenMargin = 10.0f;

constexpr int kCompleteOpenLastFrame = 20;
constexpr int kCompleteButtonEntry = 77;
constexpr int kCompleteCaptionEntry = 22;
constexpr int kCompleteCoinsEntry = 941;
// Followed by a digit, 0 to 4, to name a reward's place.
constexpr const char* kRewardPlace = "Node_";
constexpr float kTwoRewardsScale = 0.9f;
constexpr float kThreeRewardsScale = 0.8f;

constexpr int kTitleRow = 0;
constexpr int kSelectCaptionRow = 3;
constexpr int kCompleteCaptionRow = 4;
// The main table's "OK".
constexpr int kCompleteButtonRow = 48;

}  // namespace

bool LayerFlowerSaleSelect::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kSelectOpenLastFrame)) return showsLoadFailure();
    // The dimmed background closes the popup without a choice.
    bindButton(childByEntry(root_, kDimEntry), kBackgroundTag);
    const int bundle = index;
    const int slot = subIndex;
    engine::Node* three = childByEntry(content_, kThreeOptionsEntry);
    engine::Node* four = childByEntry(content_, kFourOptionsEntry);
    // Both panels are hidden first, so the one not picked stays out of sight whatever visibility
    // the layout gives it.
    if (three) three->setVisible(false);
    if (four) four->setVisible(false);
    // Bundle 2 has four options and takes the larger panel; bundles 0 and 1 have three.
    shown_ = LayerFlowerSale::optionCount(bundle) > 3 ? four : three;
    // Without an options panel the popup still opens, and the background button bound above can
    // close it.
    if (!shown_) return true;
    shown_->setVisible(true);
    // Needs shown_, whose size sets how far the panel may move.
    placeAboveSlot();
    engine::Node* list = childByEntry(shown_, kListEntry);
    LayerFlowerSale::setFeatureText(childByEntry(list, kSelectCaptionEntry), kSelectCaptionRow, 1);
    for (int i = 0; i < LayerFlowerSale::optionCount(bundle); ++i) {
        engine::Node* node = list ? list->getChildByName(layoutName(kOptionEntry) + std::to_string(i)) : nullptr;
        // An option without a node is skipped and its entries in options_ and checks_ stay null,
        // which the tap handler and the accessors allow for.
        if (!node) continue;
        checks_[i] = childByEntry(node, kCheckEntry);
        if (checks_[i]) checks_[i]->setVisible(false);
        // The option's index is the tag itself. Indices 0 to 3 stay below the background's tag 5;
        // a fifth and sixth option would collide with it.
        options_[i] = bindButton(childByEntry(node, kOptionButtonEntry), i);
        // The icon is a child of the option's node, not of its button, and is drawn by the same
        // helper as the panel's slots.
        LayerFlowerSale::showItemIcon(node, LayerFlowerSale::option(bundle, slot, i));
    }
    return true;
}

// The background is handled first, with its own test for a release and for a popup already
// closing. Option taps go through takeRelease(), and the range test then protects the use of the
// tag as an index into checks_.
void LayerFlowerSaleSelect::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    const int tag = tagOf(sender);
    if (tag == kBackgroundTag) {
        if (type != engine::TouchEventType::Ended || isClosing()) return;
        playSoundEffect(kClickSound);
        close(nullptr, kSelectCloseFirst, kCloseLastFrame);
        return;
    }
    if (!takeRelease(sender, type) || tag < 0 || tag >= LayerFlowerSale::kMaxOptions) return;
    // Stored at the tap: a popup closed early keeps the choice.
    LayerFlowerSale::setChoice(index, subIndex, tag);
    if (checks_[tag]) checks_[tag]->setVisible(true);
    playSoundEffect(kCloseSound);
    // Marks the popup as closing while the check mark shows, so a tap on the background in that
    // time does not start a second close. The delayed step clears the flag just before its own
    // call to close().
    closing_ = true;
    runAfterDelay(
        this,
        [this] {
            closing_ = false;
            close(nullptr, kSelectCloseFirst, kCloseLastFrame);
            engine::Node* host = getParent();
            // The sale panel is looked up by name when the delay ends instead of being remembered
            // from the tap, because it may have been removed by then. The choice is already
            // stored, so the redraw shows it.
            auto* sale = host ? dynamic_cast<LayerFlowerSale*>(
                                    host->getChildByName(layoutName(LayerFlowerSale::kNodeNameEntry)))
                              : nullptr;
            if (sale) sale->refreshView();
        },
        kChosenSeconds);
}

void LayerFlowerSaleSelect::placeAboveSlot() {
    // The options' panels rest where the root has them (the opening only fades them in), so
    // the root's space is theirs; they stand just above the slot, wholly on the screen even
    // for a slot at the panel's edge.
    engine::Vec2 at = root_->convertToNodeSpace(pos);
    const engine::Size own = shown_->getContentSize();
    const engine::Size room = root_->getContentSize();
    at.x = std::clamp(at.x, own.width / 2 + kScreenMargin, std::max(own.width / 2, room.width - own.width / 2 - kScreenMargin));
    // Here y counts as the panel's bottom edge. With a panel 200 high in a room 1136 high, the
    // range is 10 to 926: a slot at 900 asks for 962 and gets 926. For a panel taller than the
    // room the inner max makes both bounds 10, as std::clamp needs an upper bound no lower than
    // the first.
    at.y = std::clamp(at.y + kAboveSlot, kScreenMargin, std::max(kScreenMargin, room.height - own.height - kScreenMargin));
    shown_->setPosition(at);
}

// Gives this popup its own closing time in place of the base class's.
double LayerFlowerSaleSelect::closeSeconds() const { return kSelectCloseSeconds; }

engine::Widget* LayerFlowerSaleSelect::optionButton(int option) const {
    return option >= 0 && option < LayerFlowerSale::kMaxOptions ? options_[option] : nullptr;
}

engine::Node* LayerFlowerSaleSelect::checkMark(int option) const {
    return option >= 0 && option < LayerFlowerSale::kMaxOptions ? checks_[option] : nullptr;
}

bool LayerFlowerSaleComplete::init() {
    if (!engine::Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kCompleteOpenLastFrame)) return showsLoadFailure();
    // The bundle is copied once, so all of init() shows the same one even if buyIndex is written
    // again.
    const int bundle = buyIndex;
    // This button and the close button share one tag; onButtonTouch() does not look at it and
    // closes for either.
    engine::Widget* ok = bindButton(childByEntry(content_, kCompleteButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(ok)) setLocalizedText(label, kCompleteButtonRow, 1);
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    LayerFlowerSale::setFeatureText(textChild(childByEntry(content_, kTitleEntry)), kTitleRow, 1);
    LayerFlowerSale::setFeatureText(childByEntry(content_, kCompleteCaptionEntry), kCompleteCaptionRow, 2);
    // Shows the fixed coins alone. Coins picked as an option, such as the 24000 of bundle 2,
    // appear as a reward of their own and are not added to this figure.
    if (auto* coins = childByEntryAs<engine::Text>(content_, kCompleteCoinsEntry))
        coins->setString(FeatureStrings::formatThousands(LayerFlowerSale::bundleCoins(bundle)));
    // Bundles 0 and 1 use places 0 and 1, bundle 2 places 2 to 4.
    const int slots = LayerFlowerSale::choiceSlots(bundle);
    const int firstPlace = slots > 2 ? 2 : 0;
    const float scale = slots > 2 ? kThreeRewardsScale : kTwoRewardsScale;
    for (int slot = 0; slot < slots; ++slot) {
        // slotItem() counts the fixed coins as slot 0, so choice slot 0 is its slot 1. The item
        // comes from the stored choice, the same source the delivery grants from.
        const Item item = LayerFlowerSale::slotItem(bundle, slot + 1);
        engine::Node* place = content_ ? content_->getChildByName(kRewardPlace + std::to_string(firstPlace + slot)) : nullptr;
        // A slot that granted nothing leaves its place empty and the others do not move up, so
        // rewards_ can hold fewer nodes than the bundle has choice slots.
        if (!place || item.amount <= 0) continue;
        engine::Node* reward = ItemInventory::createRewardRaysNode(item, 5, true);
        if (!reward) continue;
        reward->setScale(scale);
        place->addChild(reward);
        rewards_.push_back(reward);
    }
    return true;
}

void LayerFlowerSaleComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close();
}

}  // namespace game
