#include "platform/core/RecycledBlocks.h"

#include <new>
#include <utility>

namespace tf {

namespace {

constexpr std::size_t kGrain = 64;    // bytes; blocks are pooled by whole grains
constexpr std::size_t kClasses = 16;  // blocks up to 1 KiB are recycled, larger ones are not

struct FreeBlock {
  FreeBlock* next;
};

// Ended blocks by size. They go back to the heap when the thread ends.
struct BlockPool {
  FreeBlock* free[kClasses] = {};
  std::size_t freeCount[kClasses] = {};
  ~BlockPool();
};

// Set once the thread's pool is gone: a block ended after that (a routine of a static
// runtime torn down at exit) goes straight back to the heap.
thread_local bool poolClosed = false;
thread_local BlockPool pool;

BlockPool::~BlockPool() {
  poolClosed = true;
  for (FreeBlock*& head : free)
    while (head) ::operator delete(std::exchange(head, head->next));
}

// 1 for 1..64 bytes, 2 for 65..128... ; 0 and anything past kClasses are not pooled.
std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* takeRecycledBlock(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses || poolClosed) return ::operator new(size);
  if (FreeBlock* f = pool.free[c - 1]) {
    pool.free[c - 1] = f->next;
    --pool.freeCount[c - 1];
    return f;
  }
  // A whole grain multiple, so that any request of this class may take the block later.
  return ::operator new(c * kGrain);
}

void returnRecycledBlock(void* block, std::size_t size) noexcept {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses || poolClosed) {
    ::operator delete(block);
    return;
  }
  pool.free[c - 1] = new (block) FreeBlock{pool.free[c - 1]};
  ++pool.freeCount[c - 1];
}

void reserveRecycledBlocks(std::size_t size, std::size_t count) {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses || poolClosed) return;
  while (pool.freeCount[c - 1] < count) returnRecycledBlock(::operator new(c * kGrain), size);
}

}  // namespace tf
