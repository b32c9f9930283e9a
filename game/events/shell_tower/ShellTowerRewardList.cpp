/*
 * Builds the icon list for a climb from the stored counts. fill goes over the kinds twice: the
 * first pass counts what will show, because spacing and centring depend on that total, and the
 * second makes, places and tags the icons. Both passes ask shows, so they agree on the kinds.
 */
#include "game/events/shell_tower/ShellTowerRewardList.h"

#include <algorithm>

#include "engine/core/Sprite.h"
#include "game/economy/ItemInventory.h"
#include "game/events/shell_tower/ShellTowerRules.h"

namespace game {

namespace {

using Rules = ShellTowerRules;
using Table = ShellTowerTable;

constexpr const char* kGhostPicture = "shell/ghost.png";

// At the top the coins show with the top bonus even when none were found.
bool shows(const Rules::Counts& counts, int kind, bool top) {
    return counts[static_cast<size_t>(kind)] > 0 || (top && kind == Table::kCoinKind);
}

}  // namespace

engine::Node* ShellTowerRewardList::contentIcon(int content, int amount) {
    if (!Table::isReward(content)) return engine::Sprite::create(kGhostPicture);
    return ItemInventory::createItemIcon(Table::reward(content).item, amount, ItemInventory::kAmountUnderPicture,
                                         false);
}

int ShellTowerRewardList::fill(engine::Node* parent) const {
    if (!parent) return 0;
    parent->removeAllChildren();
    const Rules::Counts counts = Rules::rewardCounts();
    const bool top = Rules::currentFloor() >= Rules::kTopFloor;
    int shown = 0;
    for (int k = 0; k < Table::kKinds; ++k)
        if (shows(counts, k, top)) ++shown;
    // Thirteen kinds leave seven for the second row: at 62 it spans -186 to 186, at 70 it would
    // span -210 to 210.
    const int step = shown == Table::kKinds ? fullSpacing : spacing;
    int index = 0;
    for (int k = 0; k < Table::kKinds; ++k) {
        if (!shows(counts, k, top)) continue;
        engine::Node* icon = contentIcon(k, Rules::shownAmount(k));
        if (!icon) continue;
        const int row = index < kRowKinds ? 0 : 1;
        const int inRow = row == 0 ? std::min(shown, kRowKinds) : shown - kRowKinds;
        const int slot = row == 0 ? index : index - kRowKinds;
        // Centres the row on x = 0. With eight kinds at spacing 70 the first row starts at -2.5 x
        // 70 = -175, and the two icons below stand at -35 and 35.
        const float x = (static_cast<float>(slot) - static_cast<float>(inRow - 1) / 2.0f) * static_cast<float>(step);
        icon->setScale(scale);
        icon->setPosition({x, row == 0 ? rowY : secondRowY});
        icon->setTag(kFirstIconTag + k);
        parent->addChild(icon);
        ++index;
    }
    return index;
}

}  // namespace game
