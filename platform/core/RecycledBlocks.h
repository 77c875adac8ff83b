#pragma once
#include <cstddef>

namespace tf {

// Small blocks that are made and ended in play (a routine's frame, a tween's track) and
// handed out again instead of going back to the heap: once as many blocks of a size have
// been alive at once as a level ever needs, starting another allocates nothing.
// Each thread keeps its own lists, so no list is ever touched by two threads and no lock
// is needed; a block returned on another thread than the one that took it just joins
// that thread's list. A block must be returned with the size it was taken with, which a
// class-specific sized operator delete (behind a virtual destructor, the dynamic type's
// size) gives.
void* takeRecycledBlock(std::size_t size);
void returnRecycledBlock(void* block, std::size_t size) noexcept;
// Tops this thread's free blocks of the size up to `count`, so that as many can be
// taken in play before the heap is asked for one (called while a scene loads).
void reserveRecycledBlocks(std::size_t size, std::size_t count);

}  // namespace tf
