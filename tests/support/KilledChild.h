#pragma once
// A game process killed at a chosen write to the store file, for tests of what a kill at any
// moment leaves behind.
#include <functional>
#include <string>

namespace testsupport {

// Exit codes of the child.
constexpr int kKilledAtWrite = 70;
constexpr int kPlayedOut = 71;

// Runs `play` in a child process on the store file in `folder`. The child ends without any
// clean-up, as a killed game does: with kKilledAtWrite right after its write number
// `killAtWrite` to the file (never for 0), or with kPlayedOut once `play` returns. The
// parent's store is closed before the fork (a connection must not cross it) and stays closed.
// Answers the child's exit code; -1 when it could not run or did not exit by itself.
int playInChildKilledAtWrite(const std::string& folder, int killAtWrite, const std::function<void()>& play);

}  // namespace testsupport
