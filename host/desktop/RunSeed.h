#pragma once
// A seeded run: every random draw the game makes follows from one number, so that a scripted
// or bot run replays exactly (screenshots byte for byte, the same logs).
//
// The game draws from the C generator, which its rules reseed as they go: the shared pool
// before each refill (from the process clock), the quest before each target (likewise), and
// the pool's own fallback and the distinct draws from the time of day. A seeded run seeds the
// C generator once, answers the process-clock seeds from a generator of the seed, and fixes the
// wall clock at a set moment that moves on one frame time each frame, so the time-of-day seeds
// come out the same in every run too. The rules themselves reseed as they always do.
#include <cstdint>

namespace runner {

// The wall time a seeded run starts at: 2026-06-01 12:00:00 UTC (local time is UTC).
inline constexpr int64_t kSeededClockStart = 1780315200;

// Before the game launches.
void seedRun(uint32_t seed);
// After each frame, by the frame's time.
void advanceSeededClock(double seconds);

}  // namespace runner
