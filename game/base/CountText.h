#pragma once
// Counts shown with a plus sign ("+3" on a reward or an extra-bubbles label). Built by
// appending: GCC 12 reports a false overlap on `"+" + std::to_string(n)` in release builds.
#include <string>

namespace game {

inline std::string plusCountText(int n) {
    std::string text = "+";
    text += std::to_string(n);
    return text;
}

}  // namespace game
