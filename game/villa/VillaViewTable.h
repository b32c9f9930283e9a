#pragma once
// Where the villa's hint stands for each room and bought count, where the room view goes to
// frame it and the pet's spot: the authored table villa/rooms.tsv (docs/tables.md, "The villa's
// view table"), one line per room and count:
//   room  count  hint_x  hint_y  view_x  view_y  view_tall_y  pet_x  pet_y
// Lines starting with '#' are comments. A line with a room outside 0..4, a count outside the
// room, too few or unreadable numbers is skipped; a missing line reads as the room's middle.
#include <string>

#include "engine/core/Math.h"
#include "game/villa/VillaState.h"

namespace game {

struct VillaView {
    engine::Vec2 hint;
    engine::Vec2 view;
    float viewTallY = 0;
    engine::Vec2 pet;
    bool found = false;
};

class VillaViewTable {
public:
    static constexpr const char* kFile = "villa/rooms.tsv";

    // The table read from kFile (once it has lines).
    static const VillaViewTable& shared();
    static VillaViewTable parse(const std::string& text);

    // The line of `room` and `count` (both clamped to the rooms' ranges).
    VillaView at(int room, int count) const;
    int lineCount() const { return lines_; }

private:
    VillaView views_[VillaState::kRooms][VillaState::kLongestRoom + 1];
    int lines_ = 0;
};

}  // namespace game
