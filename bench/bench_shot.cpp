// The shot cycle: one shot's resolution (landing in its cell, the color match and the
// neighbours' reactions, the removal pass, the drop check with the falls of the loose bubbles
// and the hold survey) on a full synthetic board and over growing boards (the landing on
// shipped boards is measured by BM_LandingFrame); the match and the hold survey alone; and a
// whole generated level played by the test bot headless, game time included.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchWorld.h"
#include "dev/bot/BoardBot.h"
#include "engine/core/Director.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/ColorBubble.h"

namespace {

using game::BubbleColors;
using game::GridIndex;
using game::LayerBoardPlay;
using Clock = std::chrono::steady_clock;

constexpr int kColumns = 12;
constexpr int kFullRows = 24;

// Color of a full-board cell: stripes of four colors, with a red column down the middle
// that the shot joins, so that the match runs through the whole board and the right half
// hangs only by it.
BubbleColors fullBoardColor(int col, int row) {
    if (col == kColumns / 2) return BubbleColors::Red;
    if (row == 0) return BubbleColors::Blue;
    static const BubbleColors kStripes[3] = {BubbleColors::Yellow, BubbleColors::Green, BubbleColors::Purple};
    return kStripes[(col + row / 2) % 3];
}

std::string fullBoardLevel(int rows) {
    std::string t = "MODE 0\nLIMIT 0/90\nSTARS 0/0/30000\nRANDOMCOLOR 1/1/1/1/1/0\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) t += std::string(c ? " " : "") + (r % 2 == 1 && c == kColumns - 1 ? "0" : "1");
        t += '\n';
    }
    return t;
}

void paintFullBoard(LayerBoardPlay& layer, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < layer.geometry.rowWidth(r); ++c) {
            game::ColorBubble* b = game::ColorBubble::create(fullBoardColor(c, r));
            layer.boardNode->addChild(b);
            layer.placeBubble({c, r}, b, true);
        }
    // The top row only holds the right half through the red column.
    for (int c = kColumns / 2 + 1; c < kColumns; ++c) layer.placeEmptyBubble({c, 0}, true);
    layer.refreshAllBubbles();
}

// A full synthetic board of `rows` rows on the play screen, with its shot cycle.
struct FullBoard {
    explicit FullBoard(int rows) : rows(rows) {
        world.installKeywordLevel(bench::kSyntheticLevel, fullBoardLevel(rows));
        layer = world.openLevel(bench::kSyntheticLevel);
        cycle = game::ShotCycle::of(layer);
    }
    // Paints the board afresh, fills the random queue and makes the red shot, outside the
    // timed part.
    game::ColorBubble* prepare() const {
        paintFullBoard(*layer, rows);
        cycle->hold.surveyBoard();
        bench::fillRandomQueue();
        game::ColorBubble* shot = game::ColorBubble::create(BubbleColors::Red);
        layer->boardNode->addChild(shot);
        return shot;
    }
    GridIndex target() const { return {kColumns / 2, rows}; }

    bench::GameWorld world;
    int rows;
    LayerBoardPlay* layer = nullptr;
    game::ShotCycle* cycle = nullptr;
};

struct Resolution {
    long removed = 0;
    long dropped = 0;
    long ranDry = 0;  // shots whose draws emptied the random queue
};

// The landing of a color shot in `target`, its steps in the game's order, without the flight
// and without the time its effects then take to play out (the finishing of the empty cells in
// the next frame is timed after it).
// Kept out of line so a profiler can collect exactly the timed work.
[[gnu::noinline]] Resolution resolveShot(LayerBoardPlay& layer, game::ShotCycle& cycle, GridIndex target, game::Bubble* shot) {
    layer.placeBubble(target, shot, true);
    cycle.landing.shakeOpenNeighbours(target);
    layer.clearAllMarks();
    Resolution r;
    r.removed = cycle.matcher.markGroupByColor(target, shot->color(), 3, 0, false);
    cycle.matcher.touchNeighbours(shot, target, true);
    cycle.removal.removeMarkedBubbles(false);
    layer.clearAllMarks();
    const int before = cycle.state.removedCount;
    cycle.hold.checkDrops();
    r.dropped = cycle.state.removedCount - before;
    cycle.hold.surveyBoard();
    return r;
}

// The board places of the empty cells the shot left, which the layer gives them in the next
// frame's update: the shot's own work, done a frame later.
[[gnu::noinline]] void finishShotCells(LayerBoardPlay& layer) {
    layer.finishEmptyCellsMadeBefore(engine::Director::getInstance()->getTotalFrames() + 1);
}

void reportResolutions(benchmark::State& state, const Resolution& total) {
    state.counters["removed"] = benchmark::Counter(static_cast<double>(total.removed), benchmark::Counter::kAvgIterations);
    state.counters["drops"] = benchmark::Counter(static_cast<double>(total.dropped), benchmark::Counter::kAvgIterations);
    // A fall takes three draws; past the queue's 500 numbers every draw seeds the C generator
    // afresh, as the play rules say, so shots with this above 0 are not linear in the drops.
    state.counters["queue_ran_dry"] = benchmark::Counter(static_cast<double>(total.ranDry), benchmark::Counter::kAvgIterations);
}

void shotResolutions(benchmark::State& state, int rows) {
    FullBoard board(rows);
    if (!board.layer || !board.cycle) {
        state.SkipWithError("no board");
        return;
    }
    Resolution total;
    Clock::duration deferred{};
    for (auto _ : state) {
        state.PauseTiming();
        game::ColorBubble* shot = board.prepare();
        state.ResumeTiming();

        const Resolution r = resolveShot(*board.layer, *board.cycle, board.target(), shot);
        const Clock::time_point deferredStart = Clock::now();
        finishShotCells(*board.layer);
        deferred += Clock::now() - deferredStart;
        total.removed += r.removed;
        total.dropped += r.dropped;
        if (LayerBoardPlay::rands.empty()) ++total.ranDry;

        state.PauseTiming();
        engine::Director::getInstance()->step(2.0);  // the pops and falls play out
        state.ResumeTiming();
    }
    reportResolutions(state, total);
    // Counted in the figure as well: how much of it the next frame's finishing takes.
    state.counters["deferred_us"] = benchmark::Counter(std::chrono::duration<double, std::micro>(deferred).count(),
                                                       benchmark::Counter::kAvgIterations);
}

// Counts are fixed: each shot's untimed part (painting the board, two seconds of frames in
// which its falls play out) is many times the timed one, and a count the library picks from
// the timed part alone would make the run take minutes.
// The full 12 x 24 board: the red column and the shot go (25), the right half falls.
void BM_ShotResolutionOnFullBoard(benchmark::State& state) { shotResolutions(state, kFullRows); }
BENCHMARK(BM_ShotResolutionOnFullBoard)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same board 12 to 192 rows tall: the resolution should grow linearly with the rows.
void BM_ShotResolutionRows(benchmark::State& state) {
    shotResolutions(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ShotResolutionRows)
    ->Arg(12)
    ->Arg(24)
    ->Arg(48)
    ->Arg(96)
    ->Arg(192)
    ->Iterations(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// The two timed parts of the survey benchmark, kept out of line so a profiler can collect
// exactly them.
[[gnu::noinline]] int matchShot(game::ShotCycle& cycle, GridIndex target) {
    return cycle.matcher.markGroupByColor(target, BubbleColors::Red, 3, 0, false);
}
[[gnu::noinline]] int surveyHolds(game::ShotCycle& cycle) {
    const int freed = cycle.hold.markHeldBubbles();
    cycle.hold.surveyBoard();
    return freed;
}

// The match and the hold survey alone on the full board, without the removal and its effects:
// the color fill from the landed shot, then, once the group is taken off (not timed), the
// hold marks and the board survey. `loose` counts what the hold marks found hanging free.
void BM_MatchAndHoldSurveyOnFullBoard(benchmark::State& state) {
    FullBoard board(kFullRows);
    if (!board.layer || !board.cycle) {
        state.SkipWithError("no board");
        return;
    }
    LayerBoardPlay& layer = *board.layer;
    game::ShotCycle& cycle = *board.cycle;
    const GridIndex target = board.target();
    long removed = 0, loose = 0;
    for (auto _ : state) {
        game::ColorBubble* shot = board.prepare();
        layer.placeBubble(target, shot, true);
        layer.clearAllMarks();

        const Clock::time_point matchStart = Clock::now();
        const int group = matchShot(cycle, target);
        const Clock::duration matchTime = Clock::now() - matchStart;

        // The counter follows the board as in play: the landed shot adds one, the removal
        // pass takes one per color bubble it removes, so the survey finds the counter showing
        // its count already and lays out no label.
        int counted = -1;
        for (int r = 0; r < layer.rows; ++r)
            for (int c = 0; c < layer.geometry.rowWidth(r); ++c)
                if (const game::Bubble* b = layer.bubbleAt({c, r}); b && b->markDistance >= 0) {
                    if (b->isActiveColorBubble()) ++counted;
                    layer.placeEmptyBubble({c, r}, true);
                }
        cycle.specials().addTargetCount(-counted);

        const Clock::time_point surveyStart = Clock::now();
        const int freed = surveyHolds(cycle);
        const Clock::duration surveyTime = Clock::now() - surveyStart;

        state.SetIterationTime(std::chrono::duration<double>(matchTime + surveyTime).count());
        removed += group;
        loose += freed;
        engine::Director::getInstance()->step(2.0);  // what was taken off is let go
    }
    state.counters["removed"] = benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
    state.counters["loose"] = benchmark::Counter(static_cast<double>(loose), benchmark::Counter::kAvgIterations);
}
// A fixed count: the untimed painting is a hundred times the timed part.
BENCHMARK(BM_MatchAndHoldSurveyOnFullBoard)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The least the match and the survey could cost on the same board: a flood fill of the
// shot's color over a flat array of colors with neighbour indices worked out beforehand, then a
// search from the top row marking everything held, both with kept buffers. The survey's time
// reads as a multiple of this one in the same run.
void BM_ReferenceSurveyOnFullBoard(benchmark::State& state) {
    FullBoard board(kFullRows);
    if (!board.layer || !board.cycle) {
        state.SkipWithError("no board");
        return;
    }
    LayerBoardPlay& layer = *board.layer;
    game::ColorBubble* shot = board.prepare();
    layer.placeBubble(board.target(), shot, true);
    const int rows = layer.rows, cols = layer.cols;
    const auto cellCount = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    constexpr int kNoBubble = -1;
    std::vector<int> colors(cellCount, kNoBubble);
    std::vector<std::array<int32_t, 6>> around(cellCount);
    std::vector<uint8_t> aroundCount(cellCount, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const auto i = static_cast<size_t>(r * cols + c);
            if (const game::Bubble* b = layer.bubbleAt({c, r}); b && !b->isEmpty())
                colors[i] = static_cast<int>(b->color());
            std::array<GridIndex, 6> cells;
            const int n = layer.geometry.neighbourCells({c, r}, cells);
            for (int k = 0; k < n; ++k)
                around[i][static_cast<size_t>(k)] =
                    cells[static_cast<size_t>(k)].row * cols + cells[static_cast<size_t>(k)].col;
            aroundCount[i] = static_cast<uint8_t>(n);
        }
    const int start = board.target().row * cols + board.target().col;
    const int red = static_cast<int>(BubbleColors::Red);
    const int startLine = layer.geometry.startLine;
    std::vector<uint8_t> inGroup(cellCount), held(cellCount);
    std::vector<int32_t> queue;
    queue.reserve(cellCount);
    // Breadth first from what the queue holds, marking in `marks` the cells `joins` accepts.
    auto spread = [&](std::vector<uint8_t>& marks, auto joins) {
        for (size_t head = 0; head < queue.size(); ++head) {
            const auto cell = static_cast<size_t>(queue[head]);
            for (uint8_t k = 0; k < aroundCount[cell]; ++k) {
                const auto n = static_cast<size_t>(around[cell][k]);
                if (!marks[n] && joins(n)) {
                    marks[n] = 1;
                    queue.push_back(static_cast<int32_t>(n));
                }
            }
        }
    };
    long removed = 0, loose = 0;
    for (auto _ : state) {
        std::fill(inGroup.begin(), inGroup.end(), 0);
        queue.clear();
        queue.push_back(start);
        inGroup[static_cast<size_t>(start)] = 1;
        spread(inGroup, [&](size_t n) { return colors[n] == red; });
        const size_t group = queue.size();
        std::fill(held.begin(), held.end(), 0);
        queue.clear();
        for (int c = 0; c < layer.geometry.rowWidth(startLine); ++c) {
            const auto i = static_cast<size_t>(startLine * cols + c);
            if (colors[i] != kNoBubble && !inGroup[i]) {
                held[i] = 1;
                queue.push_back(static_cast<int32_t>(i));
            }
        }
        spread(held, [&](size_t n) { return !inGroup[n] && colors[n] != kNoBubble; });
        size_t occupied = 0;
        for (size_t i = 0; i < cellCount; ++i) occupied += colors[i] != kNoBubble && !inGroup[i];
        benchmark::DoNotOptimize(held.data());
        removed += static_cast<long>(group);
        loose += static_cast<long>(occupied - queue.size());
    }
    state.counters["removed"] = benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
    state.counters["loose"] = benchmark::Counter(static_cast<double>(loose), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReferenceSurveyOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_BotPlaysLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    long shots = 0, wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameWorld world;
        state.ResumeTiming();
        LayerBoardPlay* layer = world.openLevel(level);
        if (!layer) {
            state.SkipWithError("no level");
            return;
        }
        bot::BoardBot bot(*layer);
        const bot::BotResult result = bot.playLevel();
        shots += result.shots;
        wins += result.outcome == bot::BotOutcome::Won ? 1 : 0;
        state.PauseTiming();
        layer->removeFromParent();
        state.ResumeTiming();
    }
    state.counters["shots"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(static_cast<double>(wins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotPlaysLevel)->Arg(1)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
