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

namespace {
constexpr std::size_t kLine = 64;
}

#ifndef ENGINE_BLOCK_MEMORY_PLAIN
namespace {

// Larger objects are rare and go straight to the allocator (bubbles are the largest kept).
constexpr std::size_t kLargestKept = 1024;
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

std::size_t g_kept = 0;
std::size_t g_keptBytes = 0;

// Blocks kept by size in steps of `Grain` bytes, each block a whole number of steps.
template <std::size_t Grain>
class Pool {
public:
    static constexpr std::size_t kClasses = kLargestKept / Grain;

    // 0-based class of a size, kClasses when the size is not kept.
    static std::size_t classOf(std::size_t size) {
        if (size == 0 || size > kLargestKept) return kClasses;
        return (size + Grain - 1) / Grain - 1;
    }
    // A kept block of the size's class, or null; `size` becomes the class's full size, which
    // every block of the class has, so that any of them fits any request of it.
    void* take(std::size_t& size) {
        const std::size_t c = classOf(size);
        if (c == kClasses) return nullptr;
        size = (c + 1) * Grain;
        FreeBlock* block = classes_[c].head;
        if (!block) return nullptr;
        classes_[c].head = block->next;
        --classes_[c].count;
        --g_kept;
        g_keptBytes -= size;
        return block;
    }
    // Whether the block was kept (otherwise it is the caller's to free).
    bool give(void* block, std::size_t size) {
        const std::size_t c = classOf(size);
        if (c == kClasses || classes_[c].count >= kKeptLimits[c] || g_keptBytes + (c + 1) * Grain > kMaxKeptBytes)
            return false;
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = classes_[c].head;
        classes_[c].head = freed;
        ++classes_[c].count;
        ++g_kept;
        g_keptBytes += (c + 1) * Grain;
        return true;
    }

private:
    // Blocks of each class kept at most.
    static constexpr std::array<std::size_t, kClasses> kKeptLimits = [] {
        std::array<std::size_t, kClasses> limits{};
        for (std::size_t c = 0; c < kClasses; ++c)
            limits[c] = std::min(kMaxKeptPerClass, kMaxKeptBytesPerClass / ((c + 1) * Grain));
        return limits;
    }();
    SizeClass classes_[kClasses];
};

Pool<alignof(std::max_align_t)> g_blocks;
Pool<kLine> g_lines;

}  // namespace
#endif

void* take(std::size_t size) noexcept {
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (void* block = g_blocks.take(size)) return block;
#endif
    return std::malloc(size);
}

void give(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (g_blocks.give(block, size)) return;
#else
    (void)size;
#endif
    std::free(block);
}

void* takeLine(std::size_t size) noexcept {
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (void* block = g_lines.take(size)) return block;
#endif
    return std::aligned_alloc(kLine, (size + kLine - 1) / kLine * kLine);
}

void giveLine(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_BLOCK_MEMORY_PLAIN
    if (g_lines.give(block, size)) return;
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
