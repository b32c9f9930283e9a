#pragma once
// The runner's outputs (host log, sound log, tree dump) are written whole to any path the
// command line names, outside the game's writable folder.
#include <string>

namespace runner {

// False when the file cannot be opened or written completely.
bool writeOutputFile(const std::string& path, const std::string& text);

}  // namespace runner
