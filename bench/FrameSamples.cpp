#include "bench/FrameSamples.h"

#include <algorithm>
#include <cmath>

namespace bench {

void FrameSamples::add(std::chrono::steady_clock::duration frame) {
    micros_.push_back(std::chrono::duration<double, std::micro>(frame).count());
}

double FrameSamples::percentileUs(double q, size_t from, size_t to) const {
    to = std::min(to, micros_.size());
    if (from >= to) return 0.0;
    std::vector<double> range(micros_.begin() + static_cast<std::ptrdiff_t>(from),
                              micros_.begin() + static_cast<std::ptrdiff_t>(to));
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
