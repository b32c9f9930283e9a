/*
 * Collects frame durations in microseconds and picks percentiles from a copy, so the samples keep
 * the order they were added in and an index range still means a stretch of the run.
 */
#include "bench/FrameSamples.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace bench {

void FrameSamples::add(std::chrono::steady_clock::duration frame) {
    micros_.push_back(std::chrono::duration<double, std::micro>(frame).count());
}

void FrameSamples::timeFrames(double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    engine::Director* director = engine::Director::getInstance();
    for (double t = 0; t < seconds; t += kFrame) {
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        director->step(kFrame);
        // The second clock reading is taken before add runs, so storing the sample is not part of
        // the frame's time.
        add(std::chrono::steady_clock::now() - start);
    }
}

double FrameSamples::percentileUs(double q, size_t from, size_t to) const {
    to = std::min(to, micros_.size());
    if (from >= to) return 0.0;
    std::vector<double> range(micros_.begin() + static_cast<std::ptrdiff_t>(from),
                              micros_.begin() + static_cast<std::ptrdiff_t>(to));
    // With 10 samples, q 0.50 gives rank 5 and index 4, and q 0.99 rounds 9.9 up to rank 10, the
    // largest. A q of 0 gives rank 0, which is held at index 0.
    const double rank = std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(range.size()));
    const size_t at = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    std::nth_element(range.begin(), range.begin() + static_cast<std::ptrdiff_t>(at), range.end());
    return range[at];
}

void FrameSamples::report(benchmark::State& state) const {
    state.counters["p50_us"] = percentileUs(0.50);
    state.counters["p99_us"] = percentileUs(0.99);
}

}  // namespace bench
