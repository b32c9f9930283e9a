#pragma once
// What a run draws on. A window, or a headless run that saves pictures, draws through SDL, which
// lives in a module of its own (DisplayModule.h) so that runs that draw nothing never load SDL
// and its sound and picture codecs; those runs get the UndrawnDisplay.
#include <string>

#include "engine/backend/sdl/SdlBackendOptions.h"

namespace runner {

class Display {
public:
    virtual ~Display() = default;

    // Installs the view (frame = the target's pixels) and turns the Director's renderer on.
    // False, with error() set, when there is no target.
    virtual bool open(const engine::SdlBackendOptions& options) = 0;
    virtual const std::string& error() const = 0;
    // The SDL video driver of a window ("" headless).
    virtual std::string videoDriver() const = 0;
    // Drains window events into the engine; false once the user closed the window.
    virtual bool pollEvents() = 0;
    // Draws the Director's current command list into the window.
    virtual void render() = 0;
    // Draws the current command list and saves it as a PNG, then lets go of the textures the
    // scene no longer shows. False when there are no pixels to save or the file cannot be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
    // Windowed: Esc leaves the run, as a phone's back key leaves the game's root screen.
    virtual void quitOnBackKey() = 0;
    virtual bool backKeyPressed() const = 0;
    // Gives the target back and turns the renderer off; the last call of a run.
    virtual void close() = 0;
};

// The version a display module must be built for; a module of another answers null.
constexpr int kDisplayModuleVersion = 1;
// The module's one entry point: a new display the caller owns, or null for another version.
constexpr const char* kDisplayEntryPoint = "game_runner_create_display";
using CreateDisplayFunction = Display* (*)(int version);

}  // namespace runner
