#pragma once
// A list that keeps its first N elements inside its owner and moves to the heap only beyond
// them. A sequence of a fall, a pop or a shake has two to five steps; keeping them in the
// sequence itself saves the allocation each of those sequences would make for its list.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class InlineList {
public:
    // Pointed at the inline room once that room exists (it is declared after the pointer).
    InlineList() { data_ = inline_.data(); }
    // The list points into itself: it stays where it was made.
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    void reserve(std::size_t n) {
        if (n <= capacity()) return;
        std::vector<T> grown(n);
        std::move(begin(), end(), grown.begin());
        spill_ = std::move(grown);
        data_ = spill_.data();
    }
    void push_back(T value) {
        if (size_ == capacity()) reserve(std::max<std::size_t>(2 * capacity(), 1));
        data_[size_++] = std::move(value);
    }

private:
    std::size_t capacity() const { return spill_.empty() ? N : spill_.size(); }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::array<T, N> inline_{};
    std::vector<T> spill_;  // all elements once they outgrow the inline room
};

}  // namespace engine
