/*
 * Turns a key name into a key code: a one-character name is worked out from its digit or letter, a
 * longer one is searched for in a small table, ignoring case.
 */
#include "engine/input/KeyCode.h"

#include <cctype>

namespace engine {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct NamedKey {
    std::string_view name;
    KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"escape", KeyCode::Escape},   {"esc", KeyCode::Escape},          {"back", KeyCode::Back},
    {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},         {"enter", KeyCode::Enter},
    {"return", KeyCode::Enter},    {"delete", KeyCode::Delete},       {"space", KeyCode::Space},
    {"left", KeyCode::LeftArrow},  {"right", KeyCode::RightArrow},    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
};

}  // namespace

KeyCode keyCodeFromName(std::string_view name) {
    // "7" gives 107 and "c" gives 126; any other single character gives None without a table
    // search.
    if (name.size() == 1) {
        char c = name[0];
        if (c >= '0' && c <= '9') return digitKey(c - '0');
        return letterKey(c);
    }
    for (const NamedKey& key : kNamedKeys)
        if (equalsIgnoringCase(name, key.name)) return key.code;
    return KeyCode::None;
}

}  // namespace engine
