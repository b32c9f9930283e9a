/*
 * Turns plain color bubbles of a finished board into mode pieces, iron chains and special kinds.
 * LevelDesigner::placeKinds calls setUpMode first, then may mark gems, then calls placeSpecials.
 * Reservations live in a Board that lasts for one call, so placeSpecials rebuilds them from the
 * cells the earlier steps left behind. One seed runs through all the random choices, so adding,
 * dropping or reordering a draw changes everything placed after it.
 */
#include "tools/levels/KindPlacer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tools/levels/DesignRandom.h"
#include "tools/levels/KindCurve.h"

namespace levelgen {

namespace {

using Cell = std::pair<int, int>;  // column, row

// The six cells around a cell, in the order the board turns them.
std::array<Cell, 6> ringOf(Cell centre) {
    const auto [c, r] = centre;
    // Odd rows sit half a bubble to the right, so their diagonal neighbours shift by one column.
    // Around (5, 2) the upper pair is (4, 1) and (5, 1); around (5, 3) it is (5, 2) and (6, 2).
    // Cells off the board are returned too, so callers must check them before using at().
    const int o = r & 1;
    return {{{c - 1 + o, r - 1}, {c - 1, r}, {c - 1 + o, r + 1}, {c + o, r + 1}, {c + 1, r}, {c + o, r - 1}}};
}

// Tracks which cells may still be changed. It writes through to the design it refers to, while the
// reservations are its own and can also cover cells that remain ordinary color bubbles.
class Board {
public:
    explicit Board(LevelDesign& d) : d_(d), reserved_(d.cells.size(), 0) {
        for (int r = 0; r < d.rows; ++r)
            for (int c = 0; c < d.columns; ++c)
                if (d.at(c, r).kind != CellKind::Color) reserve({c, r});
    }

    bool inside(Cell x) const { return x.first >= 0 && x.first < d_.columns && x.second >= 0 && x.second < d_.rows; }
    // A plain color bubble below the top row that nothing has claimed yet.
    bool free(Cell x) const {
        // The bounds test must come first, because index() and at() don't check their arguments.
        if (!inside(x) || x.second < 1 || reserved_[index(x)]) return false;
        const DesignCell& cell = d_.at(x.first, x.second);
        return cell.kind == CellKind::Color && !cell.gem;
    }
    // Needs all seven cells free, which keeps a centre off the board's edges: its upper neighbours
    // must be in row 1 or lower, so the centre is in row 2 at the highest.
    bool ringFree(Cell centre) const {
        if (!free(centre)) return false;
        for (const Cell& x : ringOf(centre))
            if (!free(x)) return false;
        return true;
    }
    void reserve(Cell x) {
        if (inside(x)) reserved_[index(x)] = 1;
    }
    void reserveRing(Cell centre) {
        reserve(centre);
        for (const Cell& x : ringOf(centre)) reserve(x);
    }

    std::vector<Cell> candidates(KindPlacement placement) const {
        std::vector<Cell> out;
        for (int r = 1; r < d_.rows; ++r)
            for (int c = 0; c < d_.columns; ++c)
                if (placement == KindPlacement::Ring ? ringFree({c, r}) : free({c, r})) out.push_back({c, r});
        return out;
    }

    // A random candidate; false when there is none.
    bool pick(KindPlacement placement, uint64_t& seed, Cell& out) const {
        // Candidates come in row order, so the same board and seed give the same cell. An empty
        // list draws no random number and leaves out untouched.
        const std::vector<Cell> all = candidates(placement);
        if (all.empty()) return false;
        out = all[static_cast<size_t>(randomBelow(seed, static_cast<int>(all.size())))];
        return true;
    }

    // Doesn't check that the cell is free; the caller must have done so. The color stays, which
    // placeMirrorBosses() relies on.
    void makeSpecial(Cell x, int kind, uint64_t& seed) {
        DesignCell& cell = d_.at(x.first, x.second);
        cell.kind = CellKind::Special;
        cell.special = kind;
        cell.variant = randomBelow(seed, 1 << 16);
        reserve(x);
    }

private:
    size_t index(Cell x) const { return static_cast<size_t>(x.second * d_.columns + x.first); }

    LevelDesign& d_;
    std::vector<uint8_t> reserved_;
};

bool placeMirrorBosses(LevelDesign& d, uint64_t& seed) {
    Board board(d);
    const int bosses = d.level >= 1500 ? 2 : 1;
    int placed = 0;
    for (int i = 0; i < bosses; ++i) {
        Cell core;
        // Running out of rings keeps any boss already placed. With none placed, the mode stays
        // unset and the function returns false, so the level can still become a gem level.
        if (!board.pick(KindPlacement::Ring, seed, core)) break;
        const BubbleColors color = d.at(core.first, core.second).color;
        board.makeSpecial(core, game::BubbleKind::kMirrorBoss, seed);
        // The parts take the core's color, so a boss and its ring share one color. Each part is
        // reserved as it is made, which stops a second boss from overlapping this one.
        for (const Cell& x : ringOf(core)) {
            board.makeSpecial(x, game::BubbleKind::kMirrorPart, seed);
            d.at(x.first, x.second).color = color;
        }
        ++placed;
    }
    if (placed) d.mode = game::BoardMode::kMirrorBosses;
    return placed > 0;
}

bool placeVillain(LevelDesign& d, uint64_t& seed) {
    Board board(d);
    Cell mark;
    if (!board.pick(KindPlacement::Anywhere, seed, mark)) return false;
    board.makeSpecial(mark, game::BubbleKind::kVillain, seed);
    d.mode = game::BoardMode::kVillain;
    d.villainLives = 3;
    d.villainJumpRows = 2;
    return true;
}

// The panda's way in: an empty channel up the middle of the lower half of the board.
bool carveWalkingPath(LevelDesign& d) {
    const int column = d.columns / 2;
    // With 12 rows and 11 columns this empties column 5 from row 6 to row 11.
    for (int r = d.rows / 2; r < d.rows; ++r) d.at(column, r) = DesignCell{};
    d.mode = game::BoardMode::kWalkingPath;
    return true;
}

// The boss stands in row 2 with its two placeholders beside it; its two routes run down the
// sides, and the reader puts a skull on each route's first cell, which stays empty here.
bool placeBoss(LevelDesign& d, uint64_t& seed) {
    // The pieces go to fixed cells without a free() test, so the size must guarantee them. Five
    // rows keep row 2 clear of the ragged last row, and with 7 columns the boss group fills
    // columns 2 to 4 while the routes use 1 and 5.
    if (d.rows < 5 || d.columns < 7) return false;
    Board board(d);
    const int middle = d.columns / 2;
    board.makeSpecial({middle, 2}, game::BubbleKind::kBoss, seed);
    board.makeSpecial({middle - 1, 2}, game::BubbleKind::kHidden, seed);
    board.makeSpecial({middle + 1, 2}, game::BubbleKind::kHidden, seed);
    for (int column : {1, d.columns - 2}) {
        BossRoute route;
        for (int r = 1; r <= 3; ++r) route.cells.push_back({column, r});
        d.at(column, 1) = DesignCell{};
        d.bossRoutes.push_back(route);
    }
    d.mode = game::BoardMode::kBoss;
    d.bossLives = 3;
    return true;
}

// Lock 19 in the middle, row links 16 on both sides.
void placeIronChains(LevelDesign& d, Board& board, uint64_t& seed) {
    // Level 1010 gives 1 chain, level 1410 gives 2 and level 1810 gives 3.
    const int chains = 1 + (d.level - ModeLevels::kFirstIronChain) / 400;
    for (int i = 0; i < chains; ++i) {
        // Rebuilt for each chain, since the previous one has used up three cells. A start needs
        // two more free cells to its right.
        std::vector<Cell> starts;
        for (const Cell& x : board.candidates(KindPlacement::Anywhere))
            if (board.free({x.first + 1, x.second}) && board.free({x.first + 2, x.second})) starts.push_back(x);
        if (starts.empty()) return;
        const Cell start = starts[static_cast<size_t>(randomBelow(seed, static_cast<int>(starts.size())))];
        for (int k = 0; k < 3; ++k) {
            const Cell x{start.first + k, start.second};
            DesignCell& cell = d.at(x.first, x.second);
            cell.kind = CellKind::IronChain;
            cell.chainCode = k == 1 ? 19 : 16;
            board.reserve(x);
        }
    }
}

void placePartnerGear(LevelDesign& d, Board& board, Cell gear, uint64_t& seed) {
    const Cell partner{gear.first + 1, gear.second};
    const std::array<Cell, 6> first = ringOf(gear);
    // The gears are neighbours, so their rings overlap and the first ring is already reserved. For
    // gears at (5, 2) and (6, 2), the cells (5, 1) and (5, 3) are shared, and only (6, 1), (7, 2)
    // and (6, 3) must still be free.
    auto sharedOrFree = [&](Cell x) {
        return x == gear || std::find(first.begin(), first.end(), x) != first.end() || board.free(x);
    };
    if (!board.inside(partner) || d.at(partner.first, partner.second).kind != CellKind::Color) return;
    for (const Cell& x : ringOf(partner))
        if (!board.inside(x) || d.at(x.first, x.second).kind == CellKind::Empty || !sharedOrFree(x)) return;
    board.makeSpecial(partner, game::BubbleKind::kGear, seed);
    board.reserveRing(partner);
}

}  // namespace

// At most one test matches a given level and palette. A false result can also mean that the mode
// found no room.
bool KindPlacer::setUpMode(LevelDesign& d, Palette palette, uint64_t& seed) {
    if (ModeLevels::mirrorBossLevel(d.level, palette)) return placeMirrorBosses(d, seed);
    if (ModeLevels::villainLevel(d.level, palette)) return placeVillain(d, seed);
    if (ModeLevels::walkingPathLevel(d.level, palette)) return carveWalkingPath(d);
    if (ModeLevels::bossLevel(d.level, palette)) return placeBoss(d, seed);
    return false;
}

void KindPlacer::placeSpecials(LevelDesign& d, Palette palette, uint64_t& seed) {
    if (d.level <= KindCurve::kLastPlainLevel) return;
    Board board(d);
    for (int r = 0; r < d.rows; ++r)
        for (int c = 0; c < d.columns; ++c) {
            const DesignCell& cell = d.at(c, r);
            // Keeps curve specials out of the cells around a boss core or villain. Mirror parts
            // and hidden placeholders are skipped so that they don't widen that zone by another
            // ring.
            if (cell.kind == CellKind::Special && cell.special != game::BubbleKind::kMirrorPart &&
                cell.special != game::BubbleKind::kHidden)
                board.reserveRing({c, r});
        }
    // Chains go first, while runs of three free cells are easiest to find.
    if (ModeLevels::ironChainLevel(d.level, palette)) placeIronChains(d, board, seed);

    const std::vector<const CurveKind*> kinds = KindCurve::available(d.level, palette);
    // Happens for JSON on levels 21 to 25, for example. The draws below would otherwise index an
    // empty list.
    if (kinds.empty()) return;
    std::vector<const CurveKind*> picks;
    for (const CurveKind* k : kinds)
        if (k->firstLevel == d.level) picks.push_back(k);  // a kind is introduced here
    const size_t wanted = std::max(picks.size(), static_cast<size_t>(KindCurve::density(d.level)));
    // Half of the draws favour the three newest kinds, so a kind is seen often soon after it
    // is introduced; the rest mix in every kind met so far.
    const int count = static_cast<int>(kinds.size());
    // With 10 kinds this is 7, so the favoured half draws from indexes 7 to 9. With three kinds or
    // fewer it is 0 and both halves draw from the whole list.
    const int newest = std::max(0, count - 3);
    while (picks.size() < wanted) {
        const int index = randomBelow(seed, 2) == 0 ? newest + randomBelow(seed, count - newest) : randomBelow(seed, count);
        picks.push_back(kinds[static_cast<size_t>(index)]);
    }
    for (const CurveKind* k : picks) {
        Cell x;
        // Skips only this pick: a ring kind may find no room while a later kind that needs a
        // single cell still fits.
        if (!board.pick(k->placement, seed, x)) continue;
        board.makeSpecial(x, k->kind, seed);
        // The six neighbours stay color bubbles, but no later special may take them.
        if (k->placement == KindPlacement::Ring) board.reserveRing(x);
        // Every third gear gets a partner on its right: meshed gears show their connectors,
        // and the bubbles between them stay where they are.
        if (k->kind == game::BubbleKind::kGear && randomBelow(seed, 3) == 0) placePartnerGear(d, board, x, seed);
    }
}

}  // namespace levelgen
