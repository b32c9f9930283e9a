#pragma once
// A play scene per test on top of the board fixture (temporary settings, fixed clock,
// recording host, seeded rand, the game's levels and layouts), with the per-process statics
// of the level panels put back.
#include <string>

#include "engine/ui/Widget.h"
#include "game/play/ScenePlay.h"
#include "tests/game/board/BoardTestFixture.h"

namespace playtest {

class PlayTest : public boardtest::BoardTest {
protected:
    // Stores `level`, runs a new play scene of it and lets its level start begin.
    game::ScenePlay* openPlayScene(int level);
    game::ScenePlay* playScene() const;
    // Steps until the running scene is a new play scene other than `old` (or `seconds` pass).
    game::ScenePlay* waitForNewPlayScene(const engine::Scene* old, double seconds = 3.0);
    // The named button somewhere under `root` (null when there is none).
    static engine::Widget* button(engine::Node* root, const std::string& name);
    // Host messages of `code` sent so far.
    int messagesOf(int code) const;
    // Analytics events whose name starts with `prefix`.
    int eventsStartingWith(const std::string& prefix) const;
};

}  // namespace playtest
