#pragma once
// SDL key codes to the engine's. Keys the engine has no code for map to None.
#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace engine {

KeyCode keyCodeFromSdl(SDL_Keycode key);

}  // namespace engine
