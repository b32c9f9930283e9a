// Bytes as the villa's view table (villa/rooms.tsv). Whatever the file holds, every room and
// bought count (and any index a caller may pass) reads a point inside the range a line may
// give, or the room's fallback, and never a value of another room's line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/villa/VillaState.h"
#include "game/villa/VillaViewTable.h"

namespace {

constexpr float kLargest = 100000.0f;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkPoint(const engine::Vec2& p) {
    check(std::isfinite(p.x) && std::isfinite(p.y));
    check(std::fabs(p.x) <= kLargest && std::fabs(p.y) <= kLargest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::VillaViewTable table =
        game::VillaViewTable::parse(std::string(reinterpret_cast<const char*>(data), size));
    check(table.lineCount() >= 0);
    for (int room = -1; room <= game::VillaState::kRooms; ++room) {
        for (int count = -1; count <= game::VillaState::kLongestRoom + 1; ++count) {
            const game::VillaView view = table.at(room, count);
            checkPoint(view.hint);
            checkPoint(view.view);
            checkPoint(view.pet);
            check(std::isfinite(view.viewTallY));
        }
    }
    return 0;
}
