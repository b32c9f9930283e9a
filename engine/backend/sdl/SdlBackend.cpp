/*
 * Owns the SDL objects behind one drawing target and connects them to the Director, the render
 * texture rasterizer and the audio engine. open() builds the target, then the canvas, then the
 * view, and installs the global hooks last; close() undoes this in reverse dependency order and
 * also cleans up when the renderer or view cannot be made. In a frame, handleEvent() passes input
 * on, the Director runs, and draw() sends its command list to the canvas. Both render() and
 * capture() go through draw(), which sets the view's frame from the renderer's output size first.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/null/TargetView.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlCanvas.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/effects/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/AudioEngine.h"

namespace engine {

namespace {

// Draws a render texture's commands into its pixels with a software renderer of its own, so
// that off-screen pictures (the tutorial's bright copy) show in the window and in headless
// screenshots alike.
void rasterizeOffscreen(const std::vector<DrawCommand>& commands, int width, int height, std::vector<uint8_t>& rgba,
                        const std::string& fallbackFont) {
    // The buffer must hold four bytes per pixel: 450 x 800 needs 1,440,000. The surface made below
    // wraps this memory without copying, so drawing writes straight into rgba, which has to
    // outlive it.
    if (width < 1 || height < 1 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
        std::vector<DrawCommand> ordered = commands;
        // Sorts a copy, as the caller's list is const. Stability matters: commands with equal
        // globalZ keep their order, so depths 0, 1, 0 become first, third, second.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
        {
            SdlCanvas canvas(renderer, fallbackFont.empty() ? std::string(SdlText::kFallbackFont) : fallbackFont);
            canvas.drawOver(ordered);
        }  // the canvas's textures belong to this renderer: free them first
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() { close(); }

// An unknown screen size counts as 800 x 800. Its 90 % is 720 x 720, where a 720 x 1280 design
// scales by 0.5625 to 405 x 720.
void SdlBackend::defaultWindowSize(Size design, int screenW, int screenH, int& w, int& h) {
    if (screenW <= 0 || screenH <= 0) screenW = screenH = kHeadlessTargetBox;
    fitDesignInto(design, 0.9f * static_cast<float>(screenW), 0.9f * static_cast<float>(screenH), w, h);
}

bool SdlBackend::open(const SdlBackendOptions& options) {
    // Opening again first releases the earlier target and its hooks.
    close();
    error_.clear();
    headless_ = options.headless;
    quit_ = touching_ = false;
    const Size design = targetDesignSize(options.designSize);

    int w = options.width, h = options.height;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (headless_) {
        if (w <= 0 || h <= 0) fitDesignInto(design, kHeadlessTargetBox, kHeadlessTargetBox, w, h);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        // SDL reads this hint when a texture is created, so it has to be set before the canvas
        // makes any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("cannot start video: ") + SDL_GetError();
            return false;
        }
        initedVideo_ = true;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 0, 0};
            // Failed bounds become zeros, which defaultWindowSize() takes as an unknown screen.
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
            defaultWindowSize(design, usable.w, usable.h, w, h);
        }
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // Without an accelerated renderer the window falls back to SDL's software one.
            if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!renderer_) {
        // The message is taken before close(), whose SDL calls could replace SDL's last error.
        // close() leaves error_ alone, so the caller can still read it.
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        close();
        return false;
    }
    canvas_ = options.fallbackFont.empty() ? std::make_unique<SdlCanvas>(renderer_)
                                           : std::make_unique<SdlCanvas>(renderer_, options.fallbackFont);

    if (!installTargetView(options.title, design)) {
        error_ = "cannot create the view";
        close();
        return false;
    }
    updateFrameSize();
    Director::getInstance()->getRenderer().enabled = true;
    // The lambda holds its own copy of the font name and no pointer to this backend.
    RenderTexture::setRasterizer(
        [font = options.fallbackFont](const std::vector<DrawCommand>& commands, int width, int height,
                                      std::vector<uint8_t>& rgba) { rasterizeOffscreen(commands, width, height, rgba, font); });
    ownsRasterizer_ = true;

    if (!headless_ && options.sound) {
        AudioEngine::instance().setDevice(std::make_unique<SdlAudioDevice>());
        ownsSound_ = true;
    }
    return true;
}

// Each step checks and resets its own flag or pointer, so close() may run twice or after a partly
// failed open(). The order counts: the canvas's textures go before their renderer, and the
// renderer before the surface or window it draws on. The ownership flags keep a backend that never
// installed a hook from removing one.
void SdlBackend::close() {
    if (ownsRasterizer_) {
        RenderTexture::setRasterizer(nullptr);
        ownsRasterizer_ = false;
    }
    if (ownsSound_) {
        AudioEngine::instance().setDevice(nullptr);  // back to the recording device
        ownsSound_ = false;
    }
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (initedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    initedVideo_ = false;
    // The destructor comes here too, possibly with no Director left.
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getRenderer().enabled = false;
        director->getRenderer().clear();
    }
}

std::string SdlBackend::videoDriver() const {
    const char* driver = initedVideo_ ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver ? driver : "";
}

// 0 while there is no renderer, as is the height.
int SdlBackend::pixelWidth() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlBackend::pixelHeight() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlBackend::updateFrameSize() {
    if (renderer_) setTargetFrame(Size(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())));
}

// A 400-point-wide window with 800 pixels gives a factor of 2, so x = 100 becomes 200. Without a
// window the factors stay 1 and coordinates pass through as pixels.
Vec2 SdlBackend::toPixels(int x, int y) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    const float fx = ww > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(ww) : 1;
    const float fy = wh > 0 ? static_cast<float>(pixelHeight()) / static_cast<float>(wh) : 1;
    return Vec2(static_cast<float>(x) * fx, static_cast<float>(y) * fy);
}

bool SdlBackend::pollEvents() {
    // Headless, the event queue is left alone, but a quit event given straight to handleEvent()
    // still shows in the result.
    if (headless_ || !initedVideo_) return !quit_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    return !quit_;
}

void SdlBackend::handleEvent(const SDL_Event& e) {
    Director* director = Director::getInstance();
    EventDispatcher& input = director->getEventDispatcher();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            director->end();
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this for resizes by the user and by the program alike.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateFrameSize();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                if (Application* app = Application::getInstance()) app->enterBackground();
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (Application* app = Application::getInstance()) app->enterForeground();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // touching_ pairs the events: a second press before the release is ignored, and motion
            // or a release without a press sends nothing. Every touch that ends here has therefore
            // begun here.
            if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
                // The view may have been replaced since the last draw, so its frame is refreshed
                // before the touch is mapped.
                updateFrameSize();
                touching_ = true;
                input.dispatchTouchBeganInWindow(0, toPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (touching_) input.dispatchTouchMovedInWindow(0, toPixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                touching_ = false;
                input.dispatchTouchEndedInWindow(0, toPixels(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped: a held key gives one press and, later, one release.
            if (e.key.repeat) break;
            KeyCode code = keyCodeFromSdl(e.key.keysym.sym);
            if (code != KeyCode::None) input.dispatchKey(code, e.type == SDL_KEYDOWN);
            break;
        }
        default: break;
    }
}

// Draws without presenting, so that capture() can read the pixels afterwards.
void SdlBackend::draw() {
    if (!canvas_) return;
    // The game may install a view of its own at launch; it still has to map onto this target.
    updateFrameSize();
    Director* director = Director::getInstance();
    canvas_->draw(director->getRenderer().commands(), director->getOpenGLView());
}

void SdlBackend::render() {
    if (!renderer_) return;
    draw();
    if (window_) SDL_RenderPresent(renderer_);
    // Only render() ends a canvas frame; a capture in between does not count as one for the
    // texture and text caches.
    canvas_->endFrame();
}

void SdlBackend::runFrame() {
    // The result is not used here: after a quit event the Director still runs this frame, with
    // end() already called. Callers that loop need pollEvents() or their own check to know when to
    // stop.
    pollEvents();
    Director::getInstance()->mainLoop();
    render();
}

SDL_Surface* SdlBackend::capture() {
    if (!renderer_) return nullptr;
    // A presented back buffer no longer has defined contents, so the picture is drawn anew before
    // it is read. This uses the current command list and does not advance the Director.
    draw();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth(), pixelHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    // On a failed read the surface is freed here, so the caller gets either a filled picture or
    // null.
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    return shot;
}

bool SdlBackend::saveScreenshot(const std::string& path) {
    if (path.empty()) return false;
    SDL_Surface* shot = capture();
    if (!shot) return false;
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    // capture() hands over ownership, so the surface is freed whether or not the PNG was written.
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
