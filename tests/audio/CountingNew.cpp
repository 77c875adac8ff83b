// Replaces the global operator new for the program it is linked into. Kept in a file
// of its own so the compiler never sees the matching free() inlined into a caller.
#include "tests/audio/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tf::test {

void startCountingAllocations() {
  gAllocations = 0;
  gCounting = true;
}

long stopCountingAllocations() {
  gCounting = false;
  return gAllocations;
}

}  // namespace tf::test
