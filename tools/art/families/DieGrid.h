#pragma once
// The 3-D die's texture grid, shared by the texture (art_render's die family) and the box model
// that maps each face onto its cell (bubble_art): six pip faces in 3 columns by 2 rows, face
// value v in cell v - 1, read left to right, top to bottom.
namespace die_grid {

inline constexpr int kCell = 128;  // pixels of one face
inline constexpr int kColumns = 3;
inline constexpr int kRows = 2;
inline constexpr const char* kTexture = "frustrated/kvx_ato_coach.png";
inline constexpr const char* kModel = "frustrated/kvx_can_frustrated.c3b";

// The flat die's picture of each of the jigsaw's faces 0..5: the value the model turns towards
// the viewer at that face's end rotation inside its tilted holder.
struct FlatFace {
    const char* picture;
    int value;
};
inline constexpr FlatFace kFlatFaces[6] = {
    {"exam/from/defer/cons_operation.png", 3}, {"exam/from/defer/cons_two_phase.png", 6},
    {"exam/from/defer/cons_harvard.png", 4},   {"exam/from/defer/cons_work.png", 1},
    {"exam/from/defer/cons_unchecked.png", 5}, {"exam/from/defer/cons_unmanaged.png", 2},
};

inline constexpr int column(int value) { return (value - 1) % kColumns; }
inline constexpr int row(int value) { return (value - 1) / kColumns; }

}  // namespace die_grid
