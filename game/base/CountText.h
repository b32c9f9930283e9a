#pragma once
// Counts shown behind a sign: "+3" on an extra-bubbles label, "x3" beside an item.
#include <string>

namespace game {

inline std::string plusCountText(int n) {
    std::string text = "+";
    text += std::to_string(n);
    return text;
}

inline std::string timesCountText(int n) {
    std::string text = "x";
    text += std::to_string(n);
    return text;
}

}  // namespace game
