#pragma once
// A test that draws the running scene through the SDL backend's headless software renderer
// (the one the runner's screenshots use) and keeps the last frame's pixels. No display is
// used: DISPLAY and WAYLAND_DISPLAY are unset.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace test_support {

class HeadlessSdlTest : public ::testing::Test {
protected:
    // A fresh engine with a `design` view and an empty scene, drawn onto `width` x `height`.
    void openHeadless(engine::Size design, int width, int height) {
        backend.close();
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        resetEngine(design.width, design.height);
        director()->runWithScene(engine::Scene::create());
        engine::SdlBackendOptions options;
        options.headless = true;
        options.designSize = design;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(backend.open(options)) << backend.error();
    }
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        backend.close();
        director()->reset();
    }
    engine::Director* director() { return engine::Director::getInstance(); }
    engine::Scene* scene() { return director()->getRunningScene(); }

    // Runs one frame and keeps what it drew in `shot` (RGBA bytes).
    void frame() {
        backend.runFrame();
        if (shot) SDL_FreeSurface(shot);
        shot = backend.capture();
        ASSERT_NE(shot, nullptr);
    }

    engine::SdlBackend backend;
    SDL_Surface* shot = nullptr;
};

}  // namespace test_support
