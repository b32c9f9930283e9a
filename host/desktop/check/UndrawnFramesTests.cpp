// Headless runs rasterise only the frames they save. That holds only while a saved picture
// does not depend on the frames drawn before it: the backend's texture and text caches must
// give the same pixels whether they were filled a frame ago or pictures ago.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "host/desktop/DemoScene.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kWidth = 180, kHeight = 320;

// A target of its own that draws every frame, as a window does.
class EveryFrameTarget {
public:
    EveryFrameTarget()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (renderer_) canvas_ = std::make_unique<engine::SdlCanvas>(renderer_);
    }
    ~EveryFrameTarget() {
        canvas_.reset();  // its textures belong to the renderer
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    EveryFrameTarget(const EveryFrameTarget&) = delete;
    EveryFrameTarget& operator=(const EveryFrameTarget&) = delete;

    bool ready() const { return canvas_ != nullptr; }
    void draw() {
        engine::Director* director = engine::Director::getInstance();
        canvas_->draw(director->getRenderer().commands(), director->getOpenGLView());
        canvas_->endFrame();
    }
    const SDL_Surface* pixels() const { return surface_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<engine::SdlCanvas> canvas_;
};

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const uint8_t*>(a->pixels) + static_cast<size_t>(y) * a->pitch;
        const auto* rowB = static_cast<const uint8_t*>(b->pixels) + static_cast<size_t>(y) * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<size_t>(a->w) * 4) != 0) return false;
    }
    return true;
}

TEST(UndrawnFramesTest, ASavedFrameHasThePixelsOfOneDrawnAfterEveryFrame) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    test_support::resetEngine();
    engine::SdlBackend backend;
    engine::SdlBackendOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    ASSERT_TRUE(backend.open(options)) << backend.error();
    engine::Director* director = engine::Director::getInstance();
    // The demo scene has a label that changes every frame, an in-memory texture, the grey
    // effect and additive blending: every cache the canvas keeps.
    director->runWithScene(runner::DemoScene::create());
    EveryFrameTarget window;
    ASSERT_TRUE(window.ready());

    // The first save fills the saving canvas's caches; the later ones find them many frames old.
    for (unsigned long frame : {3UL, 40UL, 41UL, 90UL}) {
        while (director->getTotalFrames() <= frame) {
            director->mainLoop();
            window.draw();
        }
        SDL_Surface* shot = backend.capture();
        backend.canvas()->endFrame();  // as the runner does after a screenshot
        EXPECT_TRUE(samePixels(shot, window.pixels())) << "frame " << frame;
        if (shot) SDL_FreeSurface(shot);
    }
    backend.close();
    director->reset();
}

}  // namespace
