// The drawing-free backend: frames run, nothing is drawn, an end request stops the loop.
#include <gtest/gtest.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(NullBackendTest, RunsFramesWithoutDrawingUntilTheGameEnds) {
    test_support::resetEngine();
    engine::Director* director = engine::Director::getInstance();
    director->getRenderer().enabled = true;  // left on by someone else: the backend turns it off
    engine::NullBackend backend(engine::Size(640, 960));
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getFrameSize(), engine::Size(640, 960));
    EXPECT_EQ(director->getWinSize(), engine::Size(640, 960));

    auto* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
    int updates = 0;
    scene->schedule([&](float) {
        if (++updates == 5) director->end();
    }, 0, "count");
    director->runWithScene(scene);

    EXPECT_EQ(backend.runFrames(100), 5);
    EXPECT_EQ(director->getTotalFrames(), 5u);
    EXPECT_TRUE(director->getRenderer().commands().empty());
    EXPECT_EQ(backend.runFrames(10), 0) << "nothing runs once the game asked to end";
    director->reset();
}

}  // namespace
