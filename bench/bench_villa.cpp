// The villa room's frames: the room behind the lobby at level 40 (both build areas built, room
// 0 with ten pieces), idle with its hint, and a purchase from the buy button through the star
// flight, the reveal and the next hint. The room alone (its layer on an otherwise empty scene)
// shows what the room itself costs a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchWorld.h"
#include "bench/FrameSamples.h"
#include "engine/core/Director.h"
#include "engine/services/SettingsStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/villa/LayerVillaRoom.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;

void seedVilla(int bought, int stars) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    std::string record = "1*1";
    for (int slot = 2; slot < 36; ++slot) record += "*2";
    store.setString("build_config", record + "*1");
    store.setInt("maxPetIndex", 0);
    store.setInt("furnitureIndex_0", bought);
    store.setInt("top_star_num", stars);
    store.setBool("firstClearHouse", true);
}

void timeFrames(bench::FrameSamples& samples, double seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (double t = 0; t < seconds; t += kFrame) {
        const Clock::time_point start = Clock::now();
        director->step(kFrame);
        samples.add(Clock::now() - start);
    }
}

// A purchase through the panel's buy button: the panel's body, as a tap on it releases.
void buyNext(game::LayerVillaRoom* room) { room->onRoomButtonTouch(room->buyButton(), engine::TouchEventType::Ended); }

// The lobby with the villa room behind its map, two seconds idle then one purchase's 4 s.
void BM_VillaRoomLobbyFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        seedVilla(10, 300);
        engine::SettingsStore::instance().setInt("levelId", 40);
        engine::SettingsStore::instance().setInt("level_quest", 1);
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        engine::Director::getInstance()->replaceScene(game::SceneLobby::createScene());
        engine::Director::getInstance()->step(2.0);
        game::LayerVillaRoom* room = game::LayerVillaRoom::instance;
        if (!room || !room->buyButton()) {
            state.SkipWithError("no villa room in the lobby");
            break;
        }
        state.ResumeTiming();
        timeFrames(samples, 2.0);
        buyNext(room);
        timeFrames(samples, 4.0);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_VillaRoomLobbyFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

// The room layer alone: idle frames and a purchase's frames.
void BM_VillaRoomFrame(benchmark::State& state) {
    bench::GameWorld world;
    bench::GameWorld::buildDrawList(true);
    bench::FrameSamples samples;
    for (auto _ : state) {
        state.PauseTiming();
        seedVilla(10, 300);
        game::LayerVillaRoom::m_petIndex = 0;
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        engine::Director::getInstance()->step(kFrame);
        game::LayerVillaRoom* room = game::LayerVillaRoom::create();
        if (!room) {
            state.SkipWithError("no villa room");
            break;
        }
        scene->addChild(room, -2);
        engine::Director::getInstance()->step(1.0);
        state.ResumeTiming();
        timeFrames(samples, 2.0);
        buyNext(room);
        timeFrames(samples, 4.0);
    }
    samples.report(state);
    state.counters["draw_commands"] = static_cast<double>(bench::GameWorld::drawCommands());
    bench::GameWorld::buildDrawList(false);
}
BENCHMARK(BM_VillaRoomFrame)->Iterations(3)->Unit(benchmark::kMicrosecond);

}  // namespace
