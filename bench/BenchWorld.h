#pragma once
// What the benchmarks of the game need around them, set up once per benchmark as the game and
// its tests have it: the generated runtime tree (levels, tables, pictures, fonts) as the
// resource root with the layouts beside it, a settings store in a scratch folder, a fixed
// clock, a 720 x 1280 design view, an empty running scene, the string tables, the game's
// statics at their launch values and a seeded rand. Levels a benchmark writes are found
// before the generated ones.
#include <string>

#include "tests/support/TempDir.h"

namespace engine {
class Node;
}

namespace game {
class LayerBoardPlay;
class SceneLobby;
}  // namespace game

namespace game {
class SceneLobby;
}  // namespace game

namespace bench {

// Fills the board's random queue as the base scene keeps it between shots and before a level
// starts (up to its limit). With an empty queue every draw seeds the C generator again, which
// the game does only when a burst of draws outruns the queue.
void fillRandomQueue();

class GameWorld {
public:
    // Where the settings store lives. A store on disk copies its write-ahead log into its file
    // about every thousandth write and waits for the disk; the thread then wakes with its caches
    // cold (often on another core), and the next builds are measured so. Benchmarks that time
    // many short builds between writes keep the store in memory, where nothing waits.
    enum class StoreFolder { kTemporary, kMemory };
    explicit GameWorld(StoreFolder store = StoreFolder::kTemporary);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Writes the plain text of a keyword-format level as that level's scrambled file.
    void installKeywordLevel(int level, const std::string& plain) const;
    // The layer of `level` on the play screen (HUD and panels, as the play scene has it),
    // added to the running scene and started by two seconds of frames; null when the level
    // does not open.
    game::LayerBoardPlay* openLevel(int level) const;
    // Stores `level` as the one to play, as the level start does before the board is made. The
    // store's write is no part of the build; about every thousandth one also copies the store's
    // write-ahead log into its file, which would stand out as one slow build in a thousand (and,
    // on disk, slow the few builds after it: StoreFolder).
    static void selectLevel(int level);
    // The layer of `level` on a screen that shows nothing, made but not added to a scene.
    static game::LayerBoardPlay* makeLayer(int level);
    // Takes the layer off the scene and lets a frame pass, so that the next one starts clean.
    void closeLevel(game::LayerBoardPlay* layer) const;

    // The lobby entered after a left level at `level`, its first visit's guide seen, run and
    // given two seconds of frames (the features' runs the caller stored show in it); null when
    // it does not open.
    static game::SceneLobby* enterLobby(int level);

    // On: every frame visits the scene into the renderer's draw list, as a windowed backend
    // has it (the headless backend leaves the list unbuilt).
    static void buildDrawList(bool on);
    // Commands in the draw list of the last frame.
    static size_t drawCommands();

private:
    testsupport::TempDir levels_{"bench-levels"};
    testsupport::TempDir writable_{"bench-writable"};
    testsupport::TempDir settings_;
};

// What taking a layer that was never on screen off the game does to it: its actions stopped and
// its callbacks unscheduled, the whole tree down. A layer only released stays held by the
// actions its bubbles started, so each build would leave one behind for the next to work
// around and measure.
void tearDown(engine::Node* layer);

// A keyword level of 12 columns by `rows` rows of color bubbles (odd rows 11 wide) in runs of
// two with colors shifting every two rows, so that groups stay small.
std::string stripedLevel(int rows);

// The keyword-format level number the benchmarks install their synthetic boards as.
constexpr int kSyntheticLevel = 200;

}  // namespace bench
