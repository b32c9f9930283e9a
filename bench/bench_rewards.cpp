// The lobby rewards' busiest screens as a player has them, one frame at a time with the draw
// list built: the daily reward from the claim through the rain, the flower's growth and the
// rewards' flights to the coin counter; and the mailbox holding N mails (its rows grow with
// the list, so the frame should grow linearly in N and no more); and a season pass's reward
// list of nine kinds from its opening through the icons' flight to its closing; and each season
// pass's panel open over the lobby at level 70 with its whole list (30 slots, 20 stages).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "game/lobby/SceneLobby.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/passes/LayerFarmPass.h"
#include "game/passes/LayerMonthlyPass.h"
#include "game/passes/LayerRewardList.h"
#include "game/rewards/DailyStreak.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/rewards/PiggyBankRules.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
// Below the piggy bank's and the free coins' levels, so that only the panel measured arrives.
constexpr int kLevel = 20;

// The lobby on screen, entered after a level, two seconds in.
game::SceneLobby* enterLobby(int level = kLevel) {
    engine::SettingsStore::instance().setInt("levelId", level);
    engine::SettingsStore::instance().setInt("level_quest", 1);  // the first visit's guide was seen
    // Today's rotating sale is over (the shop's), so its panel does not arrive either.
    engine::SettingsStore::instance().setDouble("sales_endtime", static_cast<double>(game::localClockSeconds()));
    game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    if (!lobby) return nullptr;
    engine::Director::getInstance()->replaceScene(lobby);
    engine::Director::getInstance()->step(2.0);
    return lobby;
}

// Frames of `seconds`, each timed with its draw list, for the frames' p50 and p99.
void timeFrames(bench::FrameSamples& samples, double seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (double t = 0; t < seconds; t += kFrame) {
        const Clock::time_point start = Clock::now();
        director->step(kFrame);
        samples.add(Clock::now() - start);
    }
}

game::LayerDailyReward* dailyPanelOf(const engine::Node* lobby) {
    for (engine::Node* child : lobby->getChildren())
        if (auto* panel = dynamic_cast<game::LayerDailyReward*>(child)) return panel;
    return nullptr;
}

// The daily reward claimed on its first day: the tap, the rain, the claim at 2.2 s, the
// flower's growth and the coins' flight, until the panel closes by itself.
void BM_DailyRewardClaimFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = false;
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        game::SceneLobby* lobby = enterLobby();
        game::LayerDailyReward* panel = lobby ? dailyPanelOf(lobby) : nullptr;
        if (!panel || !panel->claimButton()) {
            state.SkipWithError("no daily reward panel");
            break;
        }
        panel->onButtonTouch(panel->claimButton(), engine::TouchEventType::Ended);
        state.ResumeTiming();
        timeFrames(samples, 8.0);
        state.PauseTiming();
        // The day is due again, as on a first start.
        for (const char* key : {game::DailyStreak::kDayKey, game::DailyStreak::kIndexKey, game::DailyStreak::kStampKey})
            engine::SettingsStore::instance().remove(key);
        game::LayerDailyReward::hasShow = false;
        state.ResumeTiming();
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_DailyRewardClaimFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

// The mailbox open over the lobby with N unread mails, its rows listed, the second mail
// selected; two seconds of its frames.
void BM_MailboxFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = true;  // today's reward has shown
    const int mails = static_cast<int>(state.range(0));
    std::string stored;
    for (int i = 0; i < mails; ++i) stored += (i ? "*" : "") + std::to_string(i % 10 + 1) + "*1500*0*0";
    engine::SettingsStore::instance().setString(game::MailList::kStoredKey, stored);
    game::MailList::forget();
    bench::FrameSamples samples;
    game::SceneLobby* lobby = enterLobby();
    game::LayerMailbox* box = game::LayerMailbox::create();
    if (!lobby || !box) {
        state.SkipWithError("no mailbox");
        return;
    }
    lobby->addChild(box, 0, game::LayerMailbox::kNodeName);
    engine::Director::getInstance()->step(1.0);
    for (auto _ : state) timeFrames(samples, 2.0);
    samples.report(state);
    state.counters["mails"] = mails;
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    state.SetComplexityN(mails);
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_MailboxFrame)->Arg(5)->Arg(16)->Arg(64)->Iterations(5)->Unit(benchmark::kMicrosecond);

// The reward list of a season pass claim with nine kinds (two rows) over the lobby: every
// frame from show() through the opening, the icons' staggered flight to the corner and the
// closing, until the popup is gone.
void BM_RewardListFlightFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = true;  // today's reward has shown
    constexpr int kKinds = 9;
    bench::FrameSamples samples;
    game::SceneLobby* lobby = enterLobby();
    if (!lobby) {
        state.SkipWithError("no lobby");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        game::LayerRewardList* popup = game::LayerRewardList::create();
        if (!popup) {
            state.SkipWithError("no reward list");
            break;
        }
        lobby->addChild(popup, 1, "LayerRewardList");
        for (int kind = 0; kind < kKinds; ++kind) popup->addItem(game::gameItem(kind), kind + 1);
        popup->show();
        state.ResumeTiming();
        timeFrames(samples, 3.5);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_RewardListFlightFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

// A season pass's panel over the lobby at level 70, its whole list built (0: the monthly pass
// with 57 levels counted, 1: the farm pass six stages in); two seconds of its frames.
void BM_SeasonPassPanelFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    game::LayerDailyReward::hasShow = true;  // today's reward has shown
    constexpr int kPassLevel = 70;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt(game::PiggyBankRules::kShowKey, game::PiggyBankRules::kShowStages);  // no bank arrives
    store.setInt("monthly_finished_level", 57);
    bench::FrameSamples samples;
    game::SceneLobby* lobby = enterLobby(kPassLevel);
    const bool monthly = state.range(0) == 0;
    engine::Node* panel = monthly ? static_cast<engine::Node*>(game::LayerMonthlyPass::create())
                                  : static_cast<engine::Node*>(game::LayerFarmPass::create());
    if (!lobby || !panel) {
        state.SkipWithError("no pass panel");
        return;
    }
    lobby->addChild(panel, 0);
    engine::Director::getInstance()->step(1.0);
    for (auto _ : state) timeFrames(samples, 2.0);
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_SeasonPassPanelFrame)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
