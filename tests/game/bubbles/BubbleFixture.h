#pragma once
// A fresh engine with the built bubble art (the runtime tree) as the resource root, an empty
// level record, an empty shared random queue, a temporary settings store and a recording
// sound device. Tests choose the shared queue's draws with queueDraws and seed rand() with
// srand for the looks' own draws; `board` answers what the bubbles ask of a board (no level
// played yet, no ball armed) until a test says otherwise.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/WidgetLayoutTypes.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleContext.h"
#include "game/level/LevelDataStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace bubbletest {

// The board as the bubbles see it, with its answers set by the test.
class FixedBubbleContext : public game::BubbleContext {
public:
    int levelPlays() const override { return plays; }
    bool isBlueBallArmed() const override { return blueBall; }
    engine::Node* overlayLayer() const override { return overlay; }

    int plays = 0;
    bool blueBall = false;
    engine::Node* overlay = nullptr;
};

class BubbleTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& files = engine::FileUtils::instance();
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(resourceRoot());
        files.setSearchPaths({});
        ASSERT_TRUE(settings_.ok());
        engine::SettingsStore::instance().open(settings_.path());
        engine::registerWidgetLayoutTypes();
        engine::AudioEngine::instance().reset();
        engine::LayoutDiagnostics::instance().clear();
        engine::SkeletonNode::clearMissingFiles();
        game::LevelDataStore::resetRecord();
        game::LevelDataStore::format = 0;
        game::LayerBoardPlay::rands.clear();
        game::LayerBoardPlay::levelPlayTimes = 0;
        game::LayerBoosterBall::boosterIndex = -1;
        game::BubbleContext::install(&board);
        game::Bubble::resetGroupColorMemory();
        game::Bubble::bubbleSet = 0;
        game::Bubble::nodeTopRoot = nullptr;
        game::Bubble::nodeBottomRoot = nullptr;
        std::srand(7);
    }

    void TearDown() override {
        game::BubbleContext::uninstall(&board);
        game::Bubble::nodeTopRoot = nullptr;
        game::Bubble::nodeBottomRoot = nullptr;
        game::LayerBoardPlay::rands.clear();
        EngineTest::TearDown();
        engine::SettingsStore::instance().close();
        auto& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        game::LevelDataStore::resetRecord();
    }

    virtual std::string resourceRoot() const { return GAME_RUNTIME_DIR; }

    // Queues draws of the shared random queue, taken in the order given (after those queued
    // before). The queue hands out its last element first.
    static void queueDraws(std::initializer_list<int> draws) {
        auto& pool = game::LayerBoardPlay::rands;
        for (int value : draws) pool.insert(pool.begin(), value);
    }

    // Puts the bubble on the running scene (so it steps) and refreshes it.
    template <class T>
    T* placed(T* bubble) {
        if (!bubble) return nullptr;
        scene()->addChild(bubble);
        bubble->refreshView();
        return bubble;
    }

    static int timesPlayed(const std::string& sound) {
        int n = 0;
        for (const auto& r : engine::AudioEngine::instance().recorded())
            if (r.kind == engine::AudioRequest::Kind::Play && r.file == "take/" + sound + ".ogg") ++n;
        return n;
    }

    FixedBubbleContext board;

private:
    testsupport::TempDir settings_{"bubble-settings"};
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

}  // namespace bubbletest
