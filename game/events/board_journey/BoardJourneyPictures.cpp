/*
 * Turns a die face or building number into a picture name through two constant tables, and puts a
 * picture on a sprite. The lookups answer null for a number outside their table and showPicture
 * ignores null, so a caller can chain the two without checking the number itself.
 */
#include "game/events/board_journey/BoardJourneyPictures.h"

#include <array>

#include "engine/core/Sprite.h"

namespace game::journey {

namespace {

// Columns: ordinary die, super die, ordinary die with the pennant, super die with the pennant.
constexpr std::array<std::array<const char*, 4>, 8> kDiePictures{{
    {"exam/work/watchtower/buil_sheep.png", "exam/work/watchtower/buil_open.png", "exam/work/watchtower/buil_block.png",
     "exam/work/watchtower/buil_annotation.png"},
    {"exam/work/watchtower/buil_waiter.png", "exam/work/watchtower/buil_component.png",
     "exam/work/watchtower/buil_cls.png", "exam/work/watchtower/buil_subtype.png"},
    {"exam/work/watchtower/buil_inner.png", "exam/work/watchtower/buil_richmond.png",
     "exam/work/watchtower/buil_washington.png", "exam/work/watchtower/buil_berlin.png"},
    {"exam/work/watchtower/buil_multithreaded.png", "exam/work/watchtower/buil_office.png",
     "exam/work/watchtower/buil_templefairs.png", "exam/work/watchtower/buil_boorbell.png"},
    {"exam/work/watchtower/buil_stick.png", "exam/work/watchtower/buil_polite.png",
     "exam/work/watchtower/buil_land.png", "exam/work/watchtower/buil_live.png"},
    {"exam/work/watchtower/buil_cost.png", "exam/work/watchtower/buil_grass.png",
     "exam/work/watchtower/buil_thread_safe.png", "exam/work/watchtower/buil_taxi.png"},
    {"exam/work/watchtower/buil_parser.png", "exam/work/watchtower/buil_programming.png",
     "exam/work/watchtower/buil_footfeet.png", "exam/work/watchtower/buil_lifetime.png"},
    {"exam/work/watchtower/buil_scissors.png", "exam/work/watchtower/buil_pod.png",
     "exam/work/watchtower/buil_procedure.png", "exam/work/watchtower/buil_engine.png"},
}};

// The index is the building number, so the order must follow the record's progress slots: the last
// entry, 7, is the landmark.
constexpr std::array<const char*, 8> kBuildingPictures{
    "exam/work/encourage/buil_turkey.png",       "exam/work/encourage/buil_couple.png",
    "exam/work/encourage/buil_dataset.png",      "exam/work/encourage/buil_immutable.png",
    "exam/work/encourage/buil_tb.png",           "exam/work/encourage/buil_unmarshal.png",
    "exam/work/encourage/buil_disassembler.png", "exam/work/encourage/buil_improve.png",
};

}  // namespace

// The row is the face and the column is built from the two flags, 1 for the super die plus 2 for
// the pennant: face 2 of a super die with the pennant reads row 2, column 3. The columns of the
// table must keep that order.
const char* dieFacePicture(int face, bool superDie, bool pennant) {
    if (face < 0 || face >= static_cast<int>(kDiePictures.size())) return nullptr;
    return kDiePictures[static_cast<size_t>(face)][(superDie ? 1 : 0) + (pennant ? 2 : 0)];
}

const char* buildingPicture(int building) {
    if (building < 0 || building >= static_cast<int>(kBuildingPictures.size())) return nullptr;
    return kBuildingPictures[static_cast<size_t>(building)];
}

void showPicture(engine::Sprite* sprite, const char* picture) {
    if (!sprite || !picture) return;
    // The name is tried as a sprite frame first; when that fails, the same string is used as a
    // texture path.
    if (!sprite->setSpriteFrame(picture)) sprite->setTexture(picture);
}

}  // namespace game::journey
