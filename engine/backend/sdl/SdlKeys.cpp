/*
 * Maps one SDL keycode to an engine key and keeps no state: letters and digits go by their offset
 * within a run of codes, the rest through a switch where several SDL keys may share one result.
 */
#include "engine/backend/sdl/SdlKeys.h"

namespace engine {

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return letterKey(static_cast<char>('a' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return digitKey(key - SDLK_0);
    // SDL numbers the keypad 1 to 9 and then 0, so 7 gives 6 + 1 here while 0 needs its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return digitKey(key - SDLK_KP_1 + 1);
    switch (key) {
        case SDLK_KP_0: return KeyCode::Digit0;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

}  // namespace engine
