#pragma once
// A won level's stars as property board tickets, shown before the level-complete panel while
// the run lasts (PropertyBoardRules::creditLevelTickets stored them with the win): the bar of
// twelve tickets, and the badge with the dice the player holds and those the tickets will give.
#include <functional>

#include "game/ui/LayerTicketsProgress.h"

namespace game {

class LayerPropertyBoardTickets : public LayerTicketsProgress {
public:
    static constexpr int kLayoutEntry = 2042;
    static constexpr const char* kNodeName = "PropertyBoardWinTicketsPanel";
    static constexpr int kTitleRow = 437;

    static LayerPropertyBoardTickets* create(int before, int after, std::function<void()> done);
    const char* typeName() const override { return "LayerPropertyBoardTickets"; }

private:
    bool initFor(int before, int after, std::function<void()> done);
};

}  // namespace game
