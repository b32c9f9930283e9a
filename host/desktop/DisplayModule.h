#pragma once
// The SDL display lives in a module of its own (game_runner_sdl.so) that the runner loads only
// when a run draws: a window, or a headless run that saves pictures. Loading SDL with its
// sound and picture codecs is most of a short run's start, so runs that draw nothing skip it.
//
// The module is looked for next to the runner, then in ../lib/bubble-game beside its folder
// (the installed layout); GAME_RUNNER_DISPLAY_MODULE names another file instead.
#include <memory>
#include <string>
#include <vector>

#include "host/desktop/Display.h"

namespace runner {

constexpr const char* kDisplayModuleFile = "game_runner_sdl.so";
constexpr const char* kDisplayModuleVariable = "GAME_RUNNER_DISPLAY_MODULE";

// Where the module is looked for, in order, for a runner at `executable`.
std::vector<std::string> displayModuleCandidates(const std::string& executable, const char* override);

// Loads the module (it stays loaded) and makes a display of it. Null, with the
// files tried and the loader's reason in `error`, when there is none to load.
std::unique_ptr<Display> loadDisplayModule(std::string& error);

}  // namespace runner
