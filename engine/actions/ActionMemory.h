#pragma once
// Storage for action objects. A shot makes and ends hundreds of small actions within a frame
// or two, more of one size than the allocator's own per-size cache holds; their blocks are
// kept here by size and handed to the next actions of that size. Builds with the address
// sanitizer use the plain allocator, so that it still sees every use after free.
#include <cstddef>

namespace engine::action_memory {

// A block of at least `size` bytes, aligned for any action; null when memory runs out.
void* take(std::size_t size) noexcept;
// Gives back a block that take(size) handed out, with the same size.
void give(void* block, std::size_t size) noexcept;
// Blocks currently kept for reuse (for tests).
std::size_t keptBlocks() noexcept;

}  // namespace engine::action_memory
