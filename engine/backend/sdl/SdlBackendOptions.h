#pragma once
// What a drawing target is asked for. Kept apart from SdlBackend.h, which pulls in SDL, so that
// hosts that only decide about a target (and may never load SDL) can fill it in.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct SdlBackendOptions {
    bool headless = false;
    Size designSize{720, 1280};
    // Window or surface size in pixels; 0 picks one: the design scaled to fit the screen
    // (headless: 450 x 800 for a tall design).
    int width = 0;
    int height = 0;
    std::string title = "game";
    std::string fallbackFont;  // "" for the built-in default
    // Windowed: installs the SDL_mixer sound device; headless runs keep the recording one.
    bool sound = true;
};

}  // namespace engine
