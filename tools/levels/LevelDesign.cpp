#include "tools/levels/LevelDesign.h"

#include <algorithm>

#include "tools/levels/DesignRandom.h"
#include "tools/levels/KindPlacer.h"

namespace levelgen {

namespace {

std::vector<BubbleColors> paletteColors(Palette palette) {
    using C = BubbleColors;
    switch (palette) {
    case Palette::Keyword: return {C::Red, C::Yellow, C::Blue, C::Green, C::Purple, C::Pink};
    case Palette::Text: return {C::Red, C::Yellow, C::Blue, C::Green, C::Purple, C::Pink};
    case Palette::Xml: return {C::Red, C::Yellow, C::Blue, C::Green, C::Pink};
    case Palette::Json: return {C::Red, C::Yellow, C::Blue, C::Green, C::Purple};
    }
    return {C::Red, C::Yellow, C::Blue};
}

// Odd rows are half a bubble to the right and one cell shorter.
bool isShortRowEnd(int column, int row, int columns) { return row % 2 == 1 && column == columns - 1; }

}  // namespace

int LevelDesign::bubbleCount() const {
    int count = 0;
    for (const DesignCell& cell : cells)
        if (cell.kind != CellKind::Empty) ++count;
    return repeatTimes > 1 ? count * repeatTimes : count;
}

int LevelDesigner::colorCount(int level, Palette palette) {
    int wanted = level <= 10 ? 3 : level <= 60 ? 4 : level <= 400 ? 5 : 6;
    return std::min(wanted, static_cast<int>(paletteColors(palette).size()));
}

int LevelDesigner::rowCount(int level) {
    // 4 rows for the first levels, growing to 12; later levels add height by repetition.
    return std::clamp(4 + level / 30, 4, 12);
}

LevelDesign LevelDesigner::design(int level, Palette palette, int columns) {
    LevelDesign d;
    d.level = level;
    d.columns = columns;
    d.rows = rowCount(level);
    uint64_t seed = 0x5EED0000ull + static_cast<uint64_t>(level) * 7919ull + static_cast<uint64_t>(palette);

    // Late levels repeat their board once more when loaded (formats with repetition only);
    // an even block keeps the short rows where they belong.
    if ((palette == Palette::Xml || palette == Palette::Json) && level >= 1200 && level % 4 == 0) {
        d.rows = std::max(6, d.rows - 4) & ~1;
        d.repeatTimes = 2;
    }

    auto all = paletteColors(palette);
    d.colors.assign(all.begin(), all.begin() + colorCount(level, palette));
    d.cells.assign(static_cast<size_t>(d.rows * columns), DesignCell{});

    // Same-color patches make early levels easy; the patch chance falls as levels rise.
    const int patchPercent = std::max(25, 65 - level / 40);
    for (int r = 0; r < d.rows; ++r) {
        const bool lastRow = r == d.rows - 1;
        for (int c = 0; c < columns; ++c) {
            if (isShortRowEnd(c, r, columns)) continue;
            // The lowest row is ragged; every bubble above it hangs from a full row.
            if (lastRow && r > 0 && randomBelow(seed, 100) < 35) continue;
            DesignCell& cell = d.at(c, r);
            cell.kind = CellKind::Color;
            if (randomBelow(seed, 100) < patchPercent) {
                if (c > 0 && d.at(c - 1, r).kind == CellKind::Color && randomBelow(seed, 2) == 0) {
                    cell.color = d.at(c - 1, r).color;
                    continue;
                }
                if (r > 0 && d.at(c, r - 1).kind == CellKind::Color) {
                    cell.color = d.at(c, r - 1).color;
                    continue;
                }
            }
            cell.color = d.colors[static_cast<size_t>(randomBelow(seed, static_cast<int>(d.colors.size())))];
        }
    }
    placeKinds(d, palette, seed);

    // Tutorial levels start with shots that match the lowest row.
    if (level <= 3) {
        for (int c = 0; c < columns && d.firstShots.size() < 2; ++c) {
            const DesignCell& cell = d.at(c, d.rows - 1);
            if (cell.kind == CellKind::Color) d.firstShots.push_back(cell.color);
        }
    }

    // Enough shots for the goal: clusters and drops clear more than one bubble per shot, more
    // colors make that harder. Every tenth level is a tighter one.
    const int bubbles = d.bubbleCount();
    const int colorCountInPlay = static_cast<int>(d.colors.size());
    int shots = bubbles * (30 + 4 * colorCountInPlay) / 100 + 8;
    if (level % 10 == 0 && level > 10) {
        shots = shots * 85 / 100;
        d.difficulty = 1;
    }
    d.shots = std::clamp(shots, 15, 150);
    d.threeStarScore = (bubbles * 20 + 999) / 1000 * 1000 + 1000;
    return d;
}

void LevelDesigner::placeKinds(LevelDesign& d, Palette palette, uint64_t& seed) {
    // A level of a mode with data of its own (bosses, villain, path) is never a gem level.
    const bool modeLevel = KindPlacer::setUpMode(d, palette, seed);
    // Gem levels from level 15: every sixth level asks for every gem.
    if (!modeLevel && d.level >= 15 && d.level % 6 == 3) {
        std::vector<DesignCell*> candidates;
        for (DesignCell& cell : d.cells)
            if (cell.kind == CellKind::Color) candidates.push_back(&cell);
        int wanted = std::min<int>(3 + d.level / 250, static_cast<int>(candidates.size()) / 4);
        for (int i = 0; i < wanted; ++i) {
            int pick = randomBelow(seed, static_cast<int>(candidates.size()));
            candidates[static_cast<size_t>(pick)]->gem = true;
            candidates.erase(candidates.begin() + pick);
        }
        if (wanted > 0) {
            d.mode = game::BoardMode::kCollectGems;
            d.gems = wanted;
        }
    }
    KindPlacer::placeSpecials(d, palette, seed);
}

}  // namespace levelgen
