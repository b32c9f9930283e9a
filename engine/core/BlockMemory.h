#pragma once
// Storage for the engine's many small objects of few sizes (actions, nodes). A shot makes and
// ends hundreds of them within a frame or two, more of one size than the allocator's own
// per-size cache holds; their blocks are kept here by size and handed to the next objects of
// that size. Builds with the address sanitizer use the plain allocator, so that it still sees
// every use after free.
#include <cstddef>
#include <new>

namespace engine::block_memory {

// A block of at least `size` bytes, aligned for any object; null when memory runs out.
void* take(std::size_t size) noexcept;
// Gives back a block that take(size) handed out, with the same size.
void give(void* block, std::size_t size) noexcept;
// The same for objects aligned to a cache line (a multiple of 64 bytes in size): kept apart,
// so that a line-aligned block is only ever handed to a line-aligned object.
void* takeLine(std::size_t size) noexcept;
void giveLine(void* block, std::size_t size) noexcept;
// Blocks currently kept for reuse (for tests).
std::size_t keptBlocks() noexcept;

}  // namespace engine::block_memory

// The class-level operators that put a class hierarchy's objects in kept blocks. The deleting
// destructor passes the size of the object's own class, so every subclass gets its own size.
// A class aligned to a cache line (nodes) takes the line-aligned overloads.
#define ENGINE_OBJECTS_IN_KEPT_BLOCKS                                                                                  \
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {                                      \
        return ::engine::block_memory::take(size);                                                                     \
    }                                                                                                                  \
    static void* operator new(std::size_t size) {                                                                      \
        if (void* block = ::engine::block_memory::take(size)) return block;                                            \
        throw std::bad_alloc();                                                                                        \
    }                                                                                                                  \
    static void operator delete(void* block, std::size_t size) noexcept { ::engine::block_memory::give(block, size); } \
    static void* operator new(std::size_t size, std::align_val_t, const std::nothrow_t&) noexcept {                    \
        return ::engine::block_memory::takeLine(size);                                                                 \
    }                                                                                                                  \
    static void* operator new(std::size_t size, std::align_val_t) {                                                    \
        if (void* block = ::engine::block_memory::takeLine(size)) return block;                                        \
        throw std::bad_alloc();                                                                                        \
    }                                                                                                                  \
    static void operator delete(void* block, std::size_t size, std::align_val_t) noexcept {                            \
        ::engine::block_memory::giveLine(block, size);                                                                 \
    }
