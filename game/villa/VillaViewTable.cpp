/*
 * Parses the authored view lines into a grid indexed by room and bought count, and answers lookups
 * from it. The shared table is filled on first use, and a lookup clamps both numbers before it
 * indexes the grid. A bad line costs only itself, as the parser goes on to the next.
 */
#include "game/villa/VillaViewTable.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/services/FileUtils.h"

namespace game {

namespace {

constexpr int kColumns = 9;
constexpr float kFallbackHintY = 600;

bool readInts(const std::string& line, int (&out)[kColumns]) {
    std::istringstream in(line);
    for (int& v : out) {
        std::string word;
        if (!(in >> word)) return false;
        char* end = nullptr;
        const long n = std::strtol(word.c_str(), &end, 10);
        // The whole word must be a number, so 12px fails. strtol holds an overflowing value at the
        // limit of long, which the range check then rejects.
        if (end == word.c_str() || *end != '\0' || n < -100000 || n > 100000) return false;
        v = static_cast<int>(n);
    }
    return true;
}

}  // namespace

const VillaViewTable& VillaViewTable::shared() {
    // Read again while empty: a read before the runtime tree was found must not stick.
    static VillaViewTable table;
    if (table.lines_ == 0) table = parse(engine::FileUtils::instance().getStringFromFile(kFile));
    return table;
}

VillaViewTable VillaViewTable::parse(const std::string& text) {
    VillaViewTable table;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        int v[kColumns];
        if (!readInts(line, v)) continue;
        const int room = v[0];
        const int count = v[1];
        // A count equal to the piece count is valid (the full room) and fits, as each row has one
        // slot more than the longest room. A repeated room and count overwrites the earlier line
        // but is counted again.
        if (room < 0 || room >= VillaState::kRooms || count < 0 || count > VillaState::pieceCount(room)) continue;
        VillaView& view = table.views_[room][count];
        view.hint = engine::Vec2(static_cast<float>(v[2]), static_cast<float>(v[3]));
        view.view = engine::Vec2(static_cast<float>(v[4]), static_cast<float>(v[5]));
        view.viewTallY = static_cast<float>(v[6]);
        view.pet = engine::Vec2(static_cast<float>(v[7]), static_cast<float>(v[8]));
        view.found = true;
        ++table.lines_;
    }
    return table;
}

VillaView VillaViewTable::at(int room, int count) const {
    room = VillaState::clampRoom(room);
    count = std::clamp(count, 0, VillaState::pieceCount(room));
    VillaView view = views_[room][count];
    // Only the returned copy is changed: room 1 without a line gives the hint 1200, 600, with
    // found still false.
    if (!view.found) view.hint = engine::Vec2(VillaState::contentWidth(room) / 2, kFallbackHintY);
    return view;
}

}  // namespace game
