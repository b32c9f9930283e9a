#pragma once
// A random number of the C generator's kind taken from an injected source (the shared pool in
// the game, a fixed list in tests) and brought into 0..modulo-1, whatever sign the source gives.
#include <functional>

namespace game {

inline int drawBelow(const std::function<int()>& draw, int modulo) {
    const int value = draw() % modulo;
    return value < 0 ? value + modulo : value;
}

}  // namespace game
