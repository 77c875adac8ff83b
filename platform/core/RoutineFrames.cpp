#include <new>
#include <utility>

#include "platform/core/Routine.h"

namespace tf {

namespace {

constexpr std::size_t kGrain = 64;    // bytes; frames are pooled by whole grains
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are recycled, larger ones are not

struct FreeFrame {
  FreeFrame* next;
};

// Ended frames by size, per thread so that runtimes on different threads never share
// a list. Blocks go back to the heap when the thread ends.
struct FramePool {
  FreeFrame* free[kClasses] = {};
  ~FramePool();
};

// Set once the thread's pool is gone: a frame ended after that (a routine of a static
// runtime torn down at exit) goes straight back to the heap.
thread_local bool poolClosed = false;
thread_local FramePool pool;

FramePool::~FramePool() {
  poolClosed = true;
  for (FreeFrame*& head : free)
    while (head) ::operator delete(std::exchange(head, head->next));
}

// 1 for 1..64 bytes, 2 for 65..128... ; 0 and anything past kClasses are not pooled.
std::size_t sizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses || poolClosed) return ::operator new(size);
  if (FreeFrame* f = pool.free[c - 1]) {
    pool.free[c - 1] = f->next;
    return f;
  }
  return ::operator new(c * kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = sizeClass(size);
  if (c == 0 || c > kClasses || poolClosed) {
    ::operator delete(frame);
    return;
  }
  pool.free[c - 1] = new (frame) FreeFrame{pool.free[c - 1]};
}

}  // namespace tf
