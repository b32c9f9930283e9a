#pragma once
// Level files ship XORed with a repeating 22-character key, counted from the file's first
// byte. The operation is its own inverse, so one call scrambles a plain file and descrambles a
// stored one. The key is a build setting (GAME_LEVEL_KEY); it only hides the files from casual
// reading and protects nothing, so a built-in default is fine.
#include <string>
#include <string_view>

namespace game {

class LevelScrambler {
public:
    static constexpr int kKeyLength = 22;

    static std::string_view key();
    // XORs `bytes` in place.
    static void apply(std::string& bytes);
    // The text of a stored level: descrambled, then cut at the first zero byte.
    static std::string descrambleToText(std::string bytes);
};

}  // namespace game
