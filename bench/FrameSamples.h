#pragma once
// Per-frame times of a frame benchmark, for goals set on a percentile rather than the mean: a
// frame that is usually cheap but now and then slow drops frames the mean does not show.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class FrameSamples {
public:
    explicit FrameSamples(size_t expected = 0) { micros_.reserve(expected); }

    void add(std::chrono::steady_clock::duration frame);
    // Steps the director through `seconds` of frames of 1/60 s, adding each frame's time.
    void timeFrames(double seconds);
    size_t size() const { return micros_.size(); }
    // The nearest-rank quantile `q` (0..1) of the samples [from, to), in microseconds; 0 for
    // an empty range.
    double percentileUs(double q, size_t from, size_t to) const;
    double percentileUs(double q) const { return percentileUs(q, 0, size()); }
    // Counters `p50_us` and `p99_us` over every sample.
    void report(benchmark::State& state) const;

private:
    std::vector<double> micros_;
};

}  // namespace bench
