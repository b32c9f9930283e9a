#pragma once
// The in-level counter of monkey-run tickets. For now only its least form: the number of tickets
// collected in the current level, which the quit rules read; the event builds the counter.
#include "engine/core/Node.h"

namespace game {

class NodeMonkeyRunTicket : public engine::Node {
public:
    // Tickets collected in the level being played.
    static inline int count = 0;

    ENGINE_CREATE_FUNC(NodeMonkeyRunTicket)
    const char* typeName() const override { return "NodeMonkeyRunTicket"; }
};

}  // namespace game
