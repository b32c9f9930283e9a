#pragma once
// The compiled-in tables of the villa's rooms that the layer's behaviour follows: the
// companions of pieces (nodes that belong to a piece and react with it), how each bought piece
// is revealed, and which nodes a touch on a piece tints and jiggles.
#include <vector>

namespace game {

struct VillaCompanion {
    int room;
    int piece;
    std::vector<int> entries;  // layout-name entries of the content's companion nodes
};

struct VillaReveal {
    bool pop = false;    // pops in (else fades in)
    float delay = 0.4f;  // before a pop
};

// Tagged companions; room 0's are always shown, the others once their piece is bought.
const std::vector<VillaCompanion>& villaCompanions();
// How piece `p` (the new count is p + 1) of `room` appears.
VillaReveal villaRevealOf(int room, int p);
// Pieces whose own picture a touch tints, and the companion (entry, 0 for none) it also
// jiggles and (when `tintsCompanion`) tints.
struct VillaTouchFeedback {
    bool tintsPiece = false;
    int companionEntry = 0;
    bool tintsCompanion = false;
};
VillaTouchFeedback villaTouchFeedback(int room, int tag);

}  // namespace game
