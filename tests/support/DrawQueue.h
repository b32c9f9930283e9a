#pragma once
// Random draws for rules that take a draw source: the given values in order, then zeros; it
// counts how many were taken, so a test can tell that a refused action drew nothing.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

class Draws {
public:
    explicit Draws(std::vector<int> values) : values_(std::move(values)) {}
    std::function<int()> source() {
        return [this] { return taken_ < values_.size() ? values_[taken_++] : (++taken_, 0); };
    }
    size_t taken() const { return taken_; }

private:
    std::vector<int> values_;
    size_t taken_ = 0;
};

}  // namespace testsupport
