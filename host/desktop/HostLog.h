#pragma once
// What the game told the in-process host, one call a line, in call order:
//   message <code>
//   event <name> <params>
//   log <text>
// Line breaks and backslashes inside texts are written as \n, \r and \\ so that every call
// stays on one line.
#include <string>

namespace engine {
class InProcessHost;
}

namespace runner {

std::string formatHostLog(const engine::InProcessHost& host);
bool writeHostLog(const engine::InProcessHost& host, const std::string& path);

}  // namespace runner
