#include "host/desktop/display/BackKeyQuit.h"

#include <atomic>

#include <SDL2/SDL.h>

namespace runner {

namespace {

// SDL may call the filter on the thread that pumps events, which is the main thread here;
// atomic all the same, as the filter contract allows any thread.
std::atomic<bool> g_backKeyPressed{false};

int SDLCALL takeBackKey(void*, SDL_Event* event) {
    if (event->type != SDL_KEYDOWN) return 1;
    const SDL_Keycode key = event->key.keysym.sym;
    if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) return 1;
    g_backKeyPressed.store(true);
    return 0;
}

}  // namespace

void quitOnBackKey() {
    g_backKeyPressed.store(false);
    SDL_SetEventFilter(takeBackKey, nullptr);
}

bool backKeyPressed() { return g_backKeyPressed.load(); }

}  // namespace runner
