#pragma once
// The villa's short notice over the lobby (layout 804, kept on the lobby under the name of
// entry 873): "not enough stars" in the room, "not open yet" from the house button. One node
// serves both, so a second tap replays it instead of stacking another; its text is set on
// every showing because the two callers say different things.
#include "engine/core/Node.h"
#include "engine/layout/Timeline.h"

namespace game {

struct VillaNotice {
    static constexpr int kLayoutEntry = 804;
    static constexpr int kNameEntry = 873;
    static constexpr int kExtraEntry = 806;
    static constexpr int kBoxEntry = 808;
    static constexpr int kTextEntry = 524;
    static constexpr int kLastFrame = 120;
    static constexpr int kZOrder = 20;

    engine::RefPtr<engine::Node> node;
    engine::RefPtr<engine::Timeline> timeline;

    // Finds or adds the notice on the lobby, sets the text of main-table row `row` and plays it.
    // Leaves both members empty when the layout cannot be loaded.
    static VillaNotice showOn(engine::Node& lobby, int row);
};

}  // namespace game
