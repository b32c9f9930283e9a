// The shot cycle: one shot's resolution on a full board (landing in its cell, the color match
// and the neighbours' reactions, the removal pass, the hold survey and the drops), and a whole
// generated level played by the test bot headless, game time included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dev/bot/BoardBot.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/Clock.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/base/Localization.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelScrambler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::BubbleColors;
using game::GridIndex;
using game::LayerBoardPlay;

constexpr int kColumns = 12;
constexpr int kRows = 24;
constexpr int kFullBoardLevel = 7;  // keyword format

// A settings store, the game's runtime tree and layouts, a fixed clock and a running scene.
class BoardEnvironment {
public:
    BoardEnvironment() {
        auto& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(GAME_RUNTIME_DIR);
        files.setSearchPaths({levels_.path(), std::string(GAME_SOURCE_DIR) + "/assets/layouts"});
        files.setWritablePath(writable_.path());
        engine::LayoutReader::purgeCache();
        engine::registerWidgetLayoutTypes();
        engine::SettingsStore::instance().open(settings_.path());
        engine::Clock::instance().setFixedUtcOffset(0);
        engine::Clock::instance().setFixed(1710072000);
        test_support::resetEngine();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::Director::getInstance()->applyPendingScene();
        game::loadStringTables();
        std::srand(1);
    }
    ~BoardEnvironment() {
        engine::Director::getInstance()->reset();
        engine::SettingsStore::instance().close();
        engine::Clock::instance().useSystem();
    }

    void installKeywordLevel(int level, const std::string& plain) const {
        std::string stored = plain;
        game::LevelScrambler::apply(stored);
        levels_.write(game::LevelDataStore::levelFileName(game::LevelDataStore::kFormatKeyword, level), stored);
    }

    LayerBoardPlay* open(int level) const {
        engine::SettingsStore::instance().setInt("levelId", level);
        game::LayerBoardPlay::bottomBubblePoses.clear();
        LayerBoardPlay* layer = LayerBoardPlay::create();
        if (layer) engine::Director::getInstance()->getRunningScene()->addChild(layer);
        engine::Director::getInstance()->step(2.0);
        return layer;
    }

private:
    testsupport::TempDir levels_{"bench-levels"};
    testsupport::TempDir writable_{"bench-writable"};
    testsupport::TempDir settings_{"bench-settings"};
};

// Color of a full-board cell: stripes of four colors, with a red column down the middle
// that the shot joins, so that the match runs through the whole board and the right half
// hangs only by it.
BubbleColors fullBoardColor(int col, int row) {
    if (col == kColumns / 2) return BubbleColors::Red;
    if (row == 0) return BubbleColors::Blue;
    static const BubbleColors kStripes[3] = {BubbleColors::Yellow, BubbleColors::Green, BubbleColors::Purple};
    return kStripes[(col + row / 2) % 3];
}

std::string fullBoardLevel() {
    std::string t = "MODE 0\nLIMIT 0/90\nSTARS 0/0/30000\nRANDOMCOLOR 1/1/1/1/1/0\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) t += std::string(c ? " " : "") + (r % 2 == 1 && c == kColumns - 1 ? "0" : "1");
        t += '\n';
    }
    return t;
}

void paintFullBoard(LayerBoardPlay& layer) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < layer.geometry.rowWidth(r); ++c) {
            game::ColorBubble* b = game::ColorBubble::create(fullBoardColor(c, r));
            layer.boardNode->addChild(b);
            layer.placeBubble({c, r}, b, true);
        }
    // The top row only holds the right half through the red column.
    for (int c = kColumns / 2 + 1; c < kColumns; ++c) layer.placeEmptyBubble({c, 0}, true);
    layer.refreshAllBubbles();
}

void BM_ShotResolutionOnFullBoard(benchmark::State& state) {
    BoardEnvironment env;
    env.installKeywordLevel(kFullBoardLevel, fullBoardLevel());
    LayerBoardPlay* layer = env.open(kFullBoardLevel);
    game::ShotCycle* cycle = game::ShotCycle::of(layer);
    if (!layer || !cycle) {
        state.SkipWithError("no board");
        return;
    }
    const GridIndex target{kColumns / 2, kRows};
    long removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        paintFullBoard(*layer);
        cycle->hold.surveyBoard();
        game::ColorBubble* shot = game::ColorBubble::create(BubbleColors::Red);
        layer->boardNode->addChild(shot);
        state.ResumeTiming();

        // The landing's own steps, in its order, without the flight and the effects' time.
        layer->placeBubble(target, shot, true);
        cycle->landing.shakeOpenNeighbours(target);
        layer->clearAllMarks();
        const int group = cycle->matcher.markGroupByColor(target, BubbleColors::Red, 3, 0, false);
        cycle->matcher.touchNeighbours(shot, target, true);
        cycle->removal.removeMarkedBubbles(false);
        cycle->hold.checkDrops();
        cycle->hold.surveyBoard();
        removed += group;

        state.PauseTiming();
        engine::Director::getInstance()->step(2.0);  // the pops and falls play out
        state.ResumeTiming();
    }
    state.counters["removed_per_shot"] = benchmark::Counter(static_cast<double>(removed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShotResolutionOnFullBoard)->Unit(benchmark::kMicrosecond);

void BM_BotPlaysLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    long shots = 0, wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BoardEnvironment env;
        state.ResumeTiming();
        LayerBoardPlay* layer = env.open(level);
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
