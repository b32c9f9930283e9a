#pragma once
// The climb's finds as a row of icons, one per kind found (the coins at the top too, with the top
// bonus), each showing what collecting pays for it: in rows of six, centred, the second row under
// the first. The reward bar of the tower and its give-up and collect dialogs show the same list.
#include "engine/core/Node.h"

namespace game {

struct ShellTowerRewardList {
    // The icon of kind k is tagged kFirstIconTag + k.
    static constexpr int kFirstIconTag = 100;
    static constexpr int kRowKinds = 6;

    int spacing = 70;
    // The spacing when all thirteen kinds are found.
    int fullSpacing = 62;
    float scale = 0.6f;
    float rowY = 0.0f;
    float secondRowY = -70.0f;

    // Replaces the children of `parent` by the list of the stored finds; returns how many icons.
    int fill(engine::Node* parent) const;
    // What a shell holds (a reward kind, or the ghost) with its amount.
    static engine::Node* contentIcon(int content, int amount);
};

}  // namespace game
