#pragma once
// The tickets of a won level, shown before the level-complete panel while the treasure express
// runs (TreasureExpressRules::creditLevelTickets stored them with the win): the progress towards
// the next spin of ten tickets, and the badge with the spins the tickets now pay for.
#include <functional>

#include "game/ui/LayerTicketsProgress.h"

namespace game {

class LayerTreasureExpressTickets : public LayerTicketsProgress {
public:
    static constexpr int kLayoutEntry = 94;
    static constexpr const char* kNodeName = "TreasureExpressWinTicketsPanel";

    static LayerTreasureExpressTickets* create(int before, int after, std::function<void()> done);
    const char* typeName() const override { return "LayerTreasureExpressTickets"; }

private:
    bool initFor(int before, int after, std::function<void()> done);
};

}  // namespace game
