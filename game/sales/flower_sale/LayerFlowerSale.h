#pragma once
// The flower sale: a paid day-long sale of three bundles. Each bundle holds fixed coins plus
// the items the player picks for its choice slots (two slots of three options for bundles 0
// and 1, three slots of four options for bundle 2), and can be bought twice per run.
//
// Stored: "flower_sale_config", 13 entries joined by "*", read through the safe config reader:
// entry 3 x b + s the option chosen for slot s of bundle b (-1 none), entry 9 + b the purchases
// of bundle b, entry 12 the times the panel opened by itself in this run. A stored choice is an
// index into the bundle's table only through selectedChoice(): a reset (-1), damaged or
// out-of-range entry reads as "nothing chosen", so it can neither be granted nor drawn.
//
// What a bundle grants is the one table in LayerFlowerSale.cpp; the purchase delivery grants it
// (FlowerSaleFeature.cpp), the buy button only asks the host.
//
// The panel (layout-name entries): root 2492 added under 2530; its content (4 of 3) holds the
// title pair (17 picture, 22 text), the close button (5), the body (80), the countdown (187) and the
// cards (1044 followed by 0..2 in 177). A card holds its caption (1019 in 2502), its coins (941),
// the buy button (60), the purchases text (2508), the pick hint (2509) and its slot nodes (330 followed by
// 0..2), each with its choice button (2511) and the chosen item's icon as child "content".
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerFlowerSale : public LayerPanel, public TimedRun<LayerFlowerSale> {
public:
    static constexpr const char* kConfigKey = "flower_sale_config";
    static constexpr size_t kConfigSlots = 13;
    static constexpr int kBundles = 3;
    static constexpr int kMaxChoiceSlots = 3;
    static constexpr int kMaxOptions = 4;
    static constexpr int kPurchaseEntry = 9;
    static constexpr int kShownEntry = 12;
    static constexpr int kMaxPurchases = 2;
    static constexpr const char* kTexts = "expensive_flower_sale.csv";

    static constexpr const char* kEndTimeKey = "flower_sale_endtime";
    static constexpr int kRunSeconds = 86400;

    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();
    // A new run: no choices (nine -1), no purchases, no automatic openings.
    static void reset();

    // Slots of a bundle, coins included: 3 for bundles 0 and 1, 4 for bundle 2.
    static int slotCount(int bundle);
    // Choice slots of a bundle (slotCount - 1) and options per choice slot (3 or 4); 0 for a
    // bundle that does not exist.
    static int choiceSlots(int bundle);
    static int optionCount(int bundle);
    // The coins of a bundle.
    static int bundleCoins(int bundle);
    // The bundle's store price as its buy button shows it ("" for no bundle).
    static std::string priceText(int bundle);
    // The item and amount of an option, {none, 0} where there is none.
    static Item option(int bundle, int slot, int option);
    // Slot 0 is the bundle's coins; slots 1..3 the option chosen for choice slot k - 1. A
    // bundle, slot or choice that does not exist (none chosen yet) gives {none, 0}.
    static Item slotItem(int bundle, int slot);
    // The option chosen for a choice slot, or -1 when none is (reset, damaged or naming no
    // option of that slot).
    static int selectedChoice(int bundle, int slot);
    // Stores a choice; a bundle, slot or option that does not exist is ignored.
    static void setChoice(int bundle, int slot, int option);
    // The lowest choice slot of a bundle still without a choice, or -1 when all are chosen.
    static int firstUnchosenSlot(int bundle);
    // Purchases of a bundle in this run, clamped to 0..kMaxPurchases.
    static int purchaseCount(int bundle);
    static void addBundlePurchase(int bundle);

    // Due as an arrival popup: while the run lasts, once in each whole hour left as long as it
    // opened by itself in every hour before; never outside a run.
    static bool shouldShow();
    // Records that the panel opened by itself.
    static void markShown();

    static constexpr int kLayoutEntry = 2492;
    static constexpr int kNodeNameEntry = 2530;
    static constexpr int kFirstBuyTag = 1;
    static constexpr int kFirstChoiceTag = 5;
    static constexpr int kFirstBuyMessage = 84;
    static constexpr float kAutoChoiceSeconds = 0.5f;

    ENGINE_CREATE_FUNC(LayerFlowerSale)
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSale"; }
    // Shows the stored entries: the buy buttons, the chosen items and the purchase counts.
    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The item's icon as a place's child "content", replacing the one shown before; none for
    // an item that does not exist.
    static void showItemIcon(engine::Node* place, Item item);
    // Row `row` of the sale's own table on a text node (nothing for another node).
    static void setFeatureText(engine::Node* node, int row, int lines);
    // Opens the choice popup for a bundle's choice slot beside its slot node.
    void openSelectPopup(int bundle, int slot);

    // What the panel shows now (for the screens' checks and the tests).
    engine::Widget* buyButton(int bundle) const;
    engine::Node* slotNode(int bundle, int slot) const;
    engine::Widget* choiceButton(int bundle, int slot) const;
    engine::Text* purchasesText(int bundle) const;
    NodeCountdownClock* clock() const { return clock_; }

private:
    struct Card {
        engine::Widget* buy = nullptr;
        engine::Text* purchases = nullptr;
        engine::Node* slots[kMaxChoiceSlots] = {};
        engine::Widget* choices[kMaxChoiceSlots] = {};
    };
    void bindCard(int bundle, engine::Node* card);
    void autoOpenFirstChoice();

    Card cards_[kBundles];
    NodeCountdownClock* clock_ = nullptr;
};

// The choice popup for one choice slot (`index`, `subIndex`), placed at `pos` (world space):
// an option tapped is stored at once, its check mark shows and the sale panel redraws; a tap on
// the dimmed background closes it without a choice.
//
// Layout (layout-name entries): root 2514 with the dim (1) as background button; in its content
// (4 of 3) the panel for
// three options (2517) and the one for four (2523), each with its list (1279) of options (127
// followed by 0..3: check mark 12, button 2125, the item's icon as child "content") and its
// caption (2522).
class LayerFlowerSaleSelect : public LayerPanel {
public:
    static int index;
    static int subIndex;
    static engine::Vec2 pos;
    static constexpr const char* kNodeName = "LayerFlowerSaleSelect";
    static constexpr int kLayoutEntry = 2514;
    static constexpr int kBackgroundTag = 5;

    ENGINE_CREATE_FUNC(LayerFlowerSaleSelect)
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSaleSelect"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The shown options panel, and option i's button and check mark (null where absent).
    engine::Node* shownPanel() const { return shown_; }
    engine::Widget* optionButton(int option) const;
    engine::Node* checkMark(int option) const;

protected:
    double closeSeconds() const override;

private:
    void placeAboveSlot();

    engine::Node* shown_ = nullptr;
    engine::Widget* options_[LayerFlowerSale::kMaxOptions] = {};
    engine::Node* checks_[LayerFlowerSale::kMaxOptions] = {};
};

// The popup of a delivered bundle (`buyIndex`, 0..2): its coins and the chosen items; any
// button closes it.
//
// Layout (layout-name entries): root 2531; its content (4 of 3) holds the close button (77,
// its "Text" the main table's row 48), the caption (22), the coins (941) and the item places
// ("Node_" followed by 0..4).
class LayerFlowerSaleComplete : public LayerPanel {
public:
    static int buyIndex;
    static constexpr const char* kNodeName = "LayerFlowerSaleComplete";
    static constexpr int kLayoutEntry = 2531;
    ENGINE_CREATE_FUNC(LayerFlowerSaleComplete)
    bool init() override;
    const char* typeName() const override { return "LayerFlowerSaleComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The reward nodes shown, in slot order.
    const std::vector<engine::Node*>& rewards() const { return rewards_; }

private:
    std::vector<engine::Node*> rewards_;
};

}  // namespace game
