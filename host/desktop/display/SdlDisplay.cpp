// The runner's display module: the SDL backend behind the runner's Display, reached through one
// C entry point. The module binds the engine's symbols to the runner that loads it, so there
// is one Director, one renderer and one audio engine in the process.
#include <SDL2/SDL.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "host/desktop/Display.h"
#include "host/desktop/display/BackKeyQuit.h"

namespace runner {

namespace {

class SdlDisplay : public Display {
public:
    ~SdlDisplay() override { backend_.close(); }

    bool open(const engine::SdlBackendOptions& options) override { return backend_.open(options); }
    const std::string& error() const override { return backend_.error(); }
    std::string videoDriver() const override { return backend_.videoDriver(); }
    bool pollEvents() override { return backend_.pollEvents(); }
    void render() override { backend_.render(); }
    bool saveScreenshot(const std::string& path) override {
        const bool saved = backend_.saveScreenshot(path);
        // Headless frames in between are never drawn, so the canvas's frame never ends and its
        // caches would hold every texture a picture ever showed; they let go here of what the
        // scene no longer uses.
        if (engine::SdlCanvas* canvas = backend_.canvas()) canvas->endFrame();
        return saved;
    }
    void quitOnBackKey() override { runner::quitOnBackKey(); }
    bool backKeyPressed() const override { return runner::backKeyPressed(); }
    void close() override {
        backend_.close();
        SDL_Quit();
    }

private:
    engine::SdlBackend backend_;
};

}  // namespace

}  // namespace runner

extern "C" __attribute__((visibility("default"))) runner::Display* game_runner_create_display(int version) {
    if (version != runner::kDisplayModuleVersion) return nullptr;
    return new runner::SdlDisplay();
}
