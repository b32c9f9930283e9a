/*
 * Finds sound names by searching source text with patterns, without parsing the language.
 * gatherSoundNames makes three passes, over calls, constants and file literals, and adds to the
 * caller's sets, so results from several sources build up and duplicates merge. builtNameMatches
 * is separate and tests one name against one pattern.
 */
#include "tools/sound/names/SoundNames.h"

#include <regex>

namespace sound {

namespace {

// Every "..." literal in `text`.
template <typename Add>
void eachLiteral(const std::string& text, Add add) {
    static const std::regex literal("\"([^\"\\\\]*)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) add((*it)[1].str());
}

// The text of a call's arguments from the '(' at `open` to its matching ')'.
std::string argumentsAt(const std::string& source, size_t open) {
    // The character at `open` brings the depth to 1, so nested calls stay inside: "(pick(a), b)"
    // gives "pick(a), b". An unclosed call gives "".
    int depth = 0;
    for (size_t i = open; i < source.size(); ++i) {
        if (source[i] == '(') ++depth;
        else if (source[i] == ')' && --depth == 0) return source.substr(open + 1, i - open - 1);
    }
    return "";
}

}  // namespace

void gatherSoundNames(const std::string& source, GatheredNames& out) {
    const auto addEffect = [&out](const std::string& name) {
        if (!name.empty()) out.effects.insert(name);
    };
    static const std::string kCall = "playSoundEffect(";
    for (size_t at = source.find(kCall); at != std::string::npos; at = source.find(kCall, at + 1))
        eachLiteral(argumentsAt(source, at + kCall.size() - 1), addEffect);

    // const char* kClickSound = "..."; and static const char* const kSounds[3] = {"...", ...};
    static const std::regex constant(R"(\bk\w*Sounds?\b\s*(\[\w*\])?\s*=\s*([^;]*);)");
    for (std::sregex_iterator it(source.begin(), source.end(), constant), end; it != end; ++it)
        eachLiteral((*it)[2].str(), addEffect);

    static const std::regex file(R"re("take/([A-Za-z0-9_]+)\.(mp3|ogg)")re");
    for (std::sregex_iterator it(source.begin(), source.end(), file), end; it != end; ++it)
        ((*it)[2].str() == "mp3" ? out.music : out.effects).insert((*it)[1].str());
}

bool builtNameMatches(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    // The star first tries to match nothing, then swallows one character and stays in place: "a*c"
    // fits "abc" once the star has taken the "b".
    if (*pattern == '*') return builtNameMatches(pattern + 1, name) || (*name && builtNameMatches(pattern, name + 1));
    return *name == *pattern && builtNameMatches(pattern + 1, name + 1);
}

}  // namespace sound
