#include "game/passes/LayerRewardList.h"

#include "game/base/CountMath.h"

namespace game {

// The least form: the counts and the icon layout; the popup's own look and flight come with
// its layout.
bool LayerRewardList::init() {
    if (!Layer::init()) return false;
    counts_.fill(0);
    return true;
}

void LayerRewardList::addItem(GameItem item, int amount) {
    const int kind = itemNumber(item);
    if (kind < 0 || kind >= kItemKinds) return;
    counts_[static_cast<size_t>(kind)] = saturatedSum(counts_[static_cast<size_t>(kind)], amount);
}

bool LayerRewardList::hasItems() const {
    for (int count : counts_)
        if (count > 0) return true;
    return false;
}

void LayerRewardList::show() { removeFromParent(); }

engine::Vec2 LayerRewardList::itemPosition(int index, int shown, int spacing, int rowGap) {
    int x = 0;
    int y = 0;
    if (shown <= 6) {
        x = (index - shown / 2) * spacing;
    } else if (index <= 5) {
        x = (index - shown / 2) * spacing + ((shown - 6) * spacing) / 2;
        y = rowGap / 2 + 35;
    } else {
        x = (index - (shown - 6) / 2 - 6) * spacing;
        y = -35 - rowGap / 2;
    }
    if (shown % 2 == 0) x += spacing / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace game
