#pragma once
// The shared queue of random numbers the board and its bubbles draw from. The base scene keeps
// it filled between frames; a draw takes the last number.
#include <vector>

namespace game {

class RandomPool {
public:
    // Numbers waiting to be drawn, the next one last.
    static std::vector<int> numbers;

    // The last number, removed; with an empty queue the C generator is seeded from the time of
    // day (seconds x 1000 + microseconds, wrapping in 32 bits) and its next number returned.
    static int next();
};

}  // namespace game
