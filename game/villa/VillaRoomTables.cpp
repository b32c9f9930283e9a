/*
 * Turns a room and a piece number into fixed facts: which companion entries belong to the piece,
 * whether it pops or fades in, and what a touch on it tints or jiggles. The three lookups don't
 * call one another, yet they share data by hand: a companion entry that villaTouchFeedback answers
 * is also the first entry of the matching villaCompanions row, so a renumbered entry has to change
 * in both.
 */
#include "game/villa/VillaRoomTables.h"

#include <algorithm>
#include <initializer_list>

namespace game {

namespace {

bool in(int v, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), v) != values.end(); }

}  // namespace

const std::vector<VillaCompanion>& villaCompanions() {
    static const std::vector<VillaCompanion> table = {
        {0, 3, {818}},
        {0, 6, {819}},
        {0, 16, {822}},
        {0, 19, {823}},
        {0, 22, {824}},
        {1, 2, {827}},
        {1, 3, {818}},
        {1, 4, {829}},
        {1, 12, {830}},
        {2, 2, {827}},
        {2, 4, {829}},
        {2, 5, {833}},
        {2, 15, {842}},
        {2, 17, {843}},
        {2, 6, {834, 835}},
        {2, 7, {836, 837, 838, 839}},
        {2, 9, {840, 841}},
        {3, 2, {844, 847, 848}},
        {3, 5, {845, 849, 850, 851}},
        {3, 7, {846, 836, 837, 838}},
        {3, 9, {855}},
        {3, 14, {856, 857}},
        {4, 3, {818}},
        {4, 4, {860, 861}},
        {4, 19, {858}},
        {4, 25, {862, 863}},
    };
    return table;
}

// Room 4 has no case of its own and takes the default branch, as does a number outside 0..4. There
// piece 13 fades, 14 pops after the standard 0.4, and 19 fades although 18 and 20 pop.
VillaReveal villaRevealOf(int room, int p) {
    VillaReveal r;
    switch (room) {
        case 0:
            r.pop = in(p, {10, 11, 15}) || p >= 18 || p == 14;
            if (p == 14) r.delay = 1.0f;
            break;
        case 1:
            r.pop = in(p, {7, 13, 15}) || p >= 16 || p == 12;
            if (p == 12) r.delay = 1.0f;
            break;
        case 2: r.pop = in(p, {4, 5, 8, 9, 10, 12, 13}) || p >= 15; break;
        case 3: r.pop = in(p, {4, 5, 9, 10, 11, 12, 14}) || (p >= 15 && p != 19); break;
        default: r.pop = p == 5 || (p >= 7 && p <= 12) || p == 14 || (p >= 15 && p != 19); break;
    }
    return r;
}

VillaTouchFeedback villaTouchFeedback(int room, int tag) {
    VillaTouchFeedback f;
    switch (room) {
        case 0: {
            constexpr int kTags[] = {3, 6, 16, 19, 22};
            constexpr int kEntries[] = {818, 819, 822, 823, 824};
            for (int i = 0; i < 5; ++i)
                if (tag == kTags[i]) f = {true, kEntries[i], false};
            break;
        }
        case 1:
            if (in(tag, {2, 3, 4})) f.tintsPiece = true;
            if (tag == 12) f.companionEntry = 830;
            break;
        case 2:
        case 3:
            if (in(tag, {2, 4, 5, 6, 7, 9, 15, 17})) f.tintsPiece = true;
            // A match replaces the whole answer, not just one field. Tag 2 in room 3 ends with
            // entry 844 and both tints, while in room 2 it keeps entry 0.
            if (room == 3 && tag == 2) f = {true, 844, true};
            if (room == 3 && tag == 5) f = {true, 845, true};
            if (room == 3 && tag == 7) f = {true, 846, true};
            break;
        default:
            if (in(tag, {3, 4, 19, 25})) f.tintsPiece = true;
            if (tag == 19) f = {true, 858, true};
            break;
    }
    return f;
}

}  // namespace game
