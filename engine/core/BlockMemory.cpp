#include "engine/core/BlockMemory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCK_MEMORY_PLAIN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCK_MEMORY_PLAIN 1
#endif
#endif

namespace engine::block_memory {

#ifndef ENGINE_BLOCK_MEMORY_PLAIN
namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Larger objects are rare and go straight to the allocator (bubbles are the largest kept).
constexpr std::size_t kLargestKept = 1024;
constexpr std::size_t kClasses = kLargestKept / kGrain;
// Blocks kept per size at most, by count and by bytes; a burst beyond goes back to the
// allocator.
constexpr std::size_t kMaxKeptPerClass = 2048;
constexpr std::size_t kMaxKeptBytesPerClass = 256 * 1024;
// And all classes together at most, whatever mix of sizes a scene frees.
constexpr std::size_t kMaxKeptBytes = 2 * 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

SizeClass g_classes[kClasses];
std::size_t g_kept = 0;
std::size_t g_keptBytes = 0;

// 0-based class of a size, kClasses when the size is not kept.
std::size_t classOf(std::size_t size) {
    if (size == 0 || size > kLargestKept) return kClasses;
    return (size + kGrain - 1) / kGrain - 1;
}

// Blocks of each class kept at most.
constexpr std::array<std::size_t, kClasses> kKeptLimits = [] {
    std::array<std::size_t, kClasses> limits{};
    for (std::size_t c = 0; c < kClasses; ++c)
        limits[c] = std::min(kMaxKeptPerClass, kMaxKeptBytesPerClass / ((c + 1) * kGrain));
    return limits;
}();

}  // namespace
#endif

void* take(std::size_t size) noexcept {
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (const std::size_t c = classOf(size); c < kClasses && g_classes[c].head) {
        FreeBlock* block = g_classes[c].head;
        g_classes[c].head = block->next;
        --g_classes[c].count;
        --g_kept;
        g_keptBytes -= (c + 1) * kGrain;
        return block;
    }
    // Every block of a class has the class's full size, so any of them fits any request of it.
    if (const std::size_t c = classOf(size); c < kClasses) size = (c + 1) * kGrain;
#endif
    return std::malloc(size);
}

void give(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (const std::size_t c = classOf(size);
        c < kClasses && g_classes[c].count < kKeptLimits[c] && g_keptBytes + (c + 1) * kGrain <= kMaxKeptBytes) {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = g_classes[c].head;
        g_classes[c].head = freed;
        ++g_classes[c].count;
        ++g_kept;
        g_keptBytes += (c + 1) * kGrain;
        return;
    }
#else
    (void)size;
#endif
    std::free(block);
}

std::size_t keptBlocks() noexcept {
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    return g_kept;
#else
    return 0;
#endif
}

}  // namespace engine::block_memory
