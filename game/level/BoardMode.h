#pragma once
// The modes of a level: the `mode` of the level record, which the readers copy from the file
// and the board gives its goal, intro and rules. The numbers are what the level files and the
// editor store, so they are plain ints like the record's field.
namespace game::BoardMode {

inline constexpr int kClearBubbles = 0;  // clear the color bubbles
inline constexpr int kWalkingPath = 1;   // lead the walker up a path of free cells
inline constexpr int kCollectGems = 2;
inline constexpr int kMirrorBosses = 3;  // knock down the mirror bosses, the racoon watches
inline constexpr int kBoss = 4;          // the boss with its throw routes
inline constexpr int kClearProps = 5;    // clear the idle props
inline constexpr int kRotating = 6;      // the board turns about its centre kind
inline constexpr int kVillain = 7;       // the octopus villain moves up the board

}  // namespace game::BoardMode
