#pragma once
// Esc in the runner's window is the phone's back key. The game has no use for it (no scene
// listens for it), so the window does what a phone does with back on the game's root screen:
// it leaves the game, as closing the window does. Scripts' "key escape" is not affected: it
// reaches the game's input as it is.

namespace runner {

// Installs an SDL event filter that takes Esc (and the back key SDL reports on some devices)
// away from the game and remembers it. Call after SDL_Init; the filter stays for the process.
void quitOnBackKey();
// True once Esc was pressed since quitOnBackKey.
bool backKeyPressed();

}  // namespace runner
