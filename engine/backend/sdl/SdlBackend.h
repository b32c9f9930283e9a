#pragma once
// The SDL2 backend: a resizable window, or (headless) an offscreen surface drawn by SDL's
// software renderer, which needs no display or video driver. Each frame it turns SDL events
// into engine input, runs one Director frame and draws the Director's command list.
//
// Input: the left mouse button is touch 0 (down, drag, up) in window pixels; keys go to the
// dispatcher as engine key codes; a resize changes the View's frame size; closing the window
// asks the Director to end. Headless there are no SDL events at all: input comes from whoever
// drives the dispatcher (the runner's script).
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackendOptions.h"
#include "engine/core/Math.h"

namespace engine {

class SdlCanvas;

class SdlBackend {
public:
    SdlBackend();
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Creates the target, installs the view (frame = target pixels, design resolution from the
    // options unless the Director's view already has one) and turns the renderer on. Until
    // close() it also draws render textures' pictures (RenderTexture::setRasterizer).
    // False (with error() set) when SDL cannot give a target.
    bool open(const SdlBackendOptions& options);
    void close();
    bool isOpen() const { return renderer_ != nullptr; }
    bool isHeadless() const { return headless_; }
    const std::string& error() const { return error_; }

    // Drains SDL events into the engine. Returns false once the user closed the window.
    bool pollEvents();
    // Draws the Director's current command list and shows it (windowed).
    void render();
    // pollEvents, one Director frame, render.
    void runFrame();
    // Draws the current command list again and saves the target as a PNG.
    bool saveScreenshot(const std::string& path);
    // Draws the current command list again and returns the target's pixels as RGBA32 (bytes in
    // that order); null on failure. The caller frees the surface.
    SDL_Surface* capture();
    // Feeds one SDL event to the engine; pollEvents calls it for each event in a window, tests
    // call it directly.
    void handleEvent(const SDL_Event& e);

    // The SDL video driver of a window ("" headless). "offscreen" or "dummy" means there is no
    // display and nobody sees the window.
    std::string videoDriver() const;
    // Target size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlCanvas* canvas() const { return canvas_.get(); }

    // The default window for a design size: its aspect kept, as large as fits in 90 % of the
    // given screen area, never larger than the design itself.
    static void defaultWindowSize(Size design, int screenW, int screenH, int& w, int& h);

private:
    void updateFrameSize();
    // Mouse positions come in window points; the renderer may have more pixels (high DPI).
    Vec2 toPixels(int x, int y) const;
    void draw();

    bool headless_ = false;
    bool quit_ = false;
    bool touching_ = false;
    bool initedVideo_ = false;
    bool ownsSound_ = false;
    bool ownsRasterizer_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    std::string error_;
};

}  // namespace engine
