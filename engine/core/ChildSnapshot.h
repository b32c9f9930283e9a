#pragma once
// The children of a node as they were when a walk over them began, each kept alive until the
// walk ends: a child's enter or exit may remove itself or its siblings. Every node added to a
// running tree is walked several times and most have a child or two, so a few are held in
// place instead of on the heap. Children are let go first to last, as a vector would.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<T*>& children) : count_(children.size()) {
        if (count_ > kInPlace) {
            spilled_ = children;
            items_ = spilled_.data();
        } else {
            for (size_t i = 0; i < count_; ++i) inPlace_[i] = children[i];
            items_ = inPlace_.data();
        }
        for (size_t i = 0; i < count_; ++i) items_[i]->retain();
    }
    ~ChildSnapshot() {
        for (size_t i = 0; i < count_; ++i) items_[i]->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    T* const* begin() const { return items_; }
    T* const* end() const { return items_ + count_; }

private:
    static constexpr size_t kInPlace = 8;
    size_t count_;
    std::array<T*, kInPlace> inPlace_;
    std::vector<T*> spilled_;
    T** items_ = nullptr;
};

}  // namespace engine
