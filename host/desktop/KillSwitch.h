#pragma once
// Crash tests stop the runner as a phone stops a game: SIGKILL, with no destructor, flush or
// close of the store. Kills are placed by count (store writes, frames), never by time, so a
// list of kills replays the same cuts on every machine.

namespace runner {

// Says on stderr where the run stops ("game_runner: killed <where> <count>"), then SIGKILL.
[[noreturn]] void killSelf(const char* where, long count);

// Kills the process right after the store's `writes`th statement that wrote the file, whichever
// part of the game made it.
void killAfterStoreWrites(long writes);

}  // namespace runner
