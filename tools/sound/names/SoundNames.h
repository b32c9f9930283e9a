#pragma once
// The sound names the game's code can ask for, gathered from its sources without building
// them: string literals inside playSoundEffect(...) calls, literals assigned to constants
// named k...Sound / k...Sounds (single names or arrays), and "take/<name>.mp3|ogg" literals
// (the music). Names the code builds at run time come from a patterns list instead.
#include <set>
#include <string>

namespace sound {

struct GatheredNames {
    std::set<std::string> effects;  // played as take/<name>.ogg
    std::set<std::string> music;    // named with their file, take/<name>.mp3
};

// Adds what one source file names to `out`.
void gatherSoundNames(const std::string& source, GatheredNames& out);

// Whether a line of the built-names list ('*' matching any run of characters) stands for `name`.
bool builtNameMatches(const char* pattern, const char* name);

}  // namespace sound
