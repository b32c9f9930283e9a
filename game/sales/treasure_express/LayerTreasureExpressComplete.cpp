/*
 * Shows the goods of a bought train and, once closed, sets the train in motion. init() reads the
 * wagons' cells from TreasureExpressRules, so it has to run while the train is still loaded. The
 * close callback then looks for the open panel next to this popup and calls its runTrain(), which
 * empties the wagons on the way.
 */
#include "game/sales/treasure_express/LayerTreasureExpressComplete.h"

#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/sales/treasure_express/TreasureExpressTable.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = TreasureExpressRules;

constexpr int kOpenLastFrame = 20;
constexpr int kButtonEntry = 77;
constexpr int kTitleLabelEntry = 22;
constexpr int kBodyEntry = 80;
constexpr int kGoodsEntry = 199;
constexpr int kOkRow = 3;
constexpr float kGoodsScale = 0.9f;
constexpr float kGoodsSpacing = 115.0f;
constexpr int kIconTextOffset = 5;

}  // namespace

bool LayerTreasureExpressComplete::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    engine::Widget* button = bindButton(childByEntry(content_, kButtonEntry), kCloseTag);
    if (engine::Text* label = textChild(button)) setLocalizedText(label, kOkRow);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleLabelEntry)))
        setLocalizedText(title, FeatureStrings::localizedText(LayerTreasureExpress::kTexts, kTitleRow));
    if (auto* body = childByEntryAs<engine::Text>(content_, kBodyEntry))
        setLocalizedText(body, FeatureStrings::localizedText(LayerTreasureExpress::kTexts, kBodyRow), 2);
    engine::Node* goods = childByEntry(content_, kGoodsEntry);
    // Without the goods' row the popup still opens, with its texts and button only.
    if (!goods) return true;
    for (int w = 0; w < Rules::kWagons; ++w) {
        // A wagon gives the cell its reward came from; item and amount follow from that cell.
        const int cell = Rules::wagonCell(w);
        engine::Node* icon = ItemInventory::createItemIcon(TreasureExpressTable::cell(cell).item,
                                                           Rules::cellRewardCount(cell), kIconTextOffset, true);
        if (!icon) continue;
        icon->setScale(kGoodsScale);
        // Centres the row on the holder: four wagons land at x = -172.5, -57.5, 57.5 and 172.5. A
        // missing icon leaves its gap, since each place depends on w alone.
        icon->setPosition(engine::Vec2(kGoodsSpacing * (static_cast<float>(w) - (Rules::kWagons - 1) / 2.0f), 0));
        goods->addChild(icon);
    }
    return true;
}

void LayerTreasureExpressComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type) || tagOf(sender) != kCloseTag) return;
    // The parent is looked up inside the callback, when the close has played. If the panel is not
    // open there, no trip starts and the wagons keep their goods.
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] {
        if (engine::Node* parent = getParent())
            if (auto* panel = openChildAs<LayerTreasureExpress>(*parent, LayerTreasureExpress::kNodeNameEntry))
                panel->runTrain();
    });
}

}  // namespace game
