/*
 * Lays out one icon per game item in a grid, each built with the item's count or its remaining
 * seconds. For timed items the label is then overwritten with a clock text. The grid is built once
 * in init and never refreshed, so the times shown do not run down while the panel is open.
 */
#include "game/popups/LayerInventoryOverview.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/base/LocalClock.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"

namespace game {

namespace {

constexpr int kColumns = 6;
constexpr int kCellTextOffset = 5;

// The range test needs unlimitedBoosterA to D to have consecutive item numbers. Unlimited lives
// are left out because their time comes from LayerLives, so callers test for them separately.
bool isTimedItem(GameItem item) {
    const int n = itemNumber(item);
    return (n >= itemNumber(GameItem::unlimitedBoosterA) && n <= itemNumber(GameItem::unlimitedBoosterD)) ||
           item == GameItem::levelCoinBonusTime;
}

// The amount a cell's icon is built with.
int cellValue(GameItem item) {
    if (isTimedItem(item)) return ItemInventory::unlimitedSecondsLeft(item);
    if (item == GameItem::unlimitedLives) return LayerLives::unlimitedLivesSecondsLeft();
    if (item == GameItem::coins) return CoinCounter::count();
    return ItemInventory::itemCount(item);
}

}  // namespace

// Item 8 falls in column 2 of row 1 (8 % 6 and 8 / 6), giving x 260 and y 233.
engine::Vec2 LayerInventoryOverview::cellPosition(int item) {
    return {static_cast<float>((item % kColumns) * 90 + 80), static_cast<float>(333 - (item / kColumns) * 100)};
}

std::string LayerInventoryOverview::cellTimeText(GameItem item) {
    if (isTimedItem(item)) return formatClock(ItemInventory::unlimitedSecondsLeft(item));
    if (item == GameItem::unlimitedLives) return formatClock(LayerLives::unlimitedLivesSecondsLeft());
    return "";
}

bool LayerInventoryOverview::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, 20)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    buildGrid();
    return true;
}

void LayerInventoryOverview::buildGrid() {
    if (!content_) return;
    for (int i = 0; i < kGameItemCount; ++i) {
        const GameItem item = gameItem(i);
        engine::Node* icon = ItemInventory::createItemIcon(item, cellValue(item), kCellTextOffset, false);
        // An item without an icon leaves a hole in the grid, as the position follows the item
        // number, and its entry in cells_ stays null.
        if (!icon) continue;
        icon->setScale(kCellScale);
        const std::string time = cellTimeText(item);
        if (!time.empty()) {
            if (auto* label = dynamic_cast<engine::Text*>(icon->getChildByName("Text"))) label->setString(time);
        }
        icon->setPosition(cellPosition(i));
        // The cells share one name, so a single item's cell is found through cells_, not by name.
        content_->addChild(icon, 0, kCellName);
        cells_[i] = icon;
    }
}

engine::Node* LayerInventoryOverview::cell(GameItem item) const {
    const int n = itemNumber(item);
    return n >= 0 && n < kGameItemCount ? cells_[n] : nullptr;
}

void LayerInventoryOverview::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (takeRelease(sender, type)) close();
}

}  // namespace game
