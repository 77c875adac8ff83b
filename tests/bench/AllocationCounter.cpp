#include "tests/bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

long tf::bench::allocationCount() { return allocations.load(std::memory_order_relaxed); }

// Counting replacements of the global allocation functions; they pair malloc with
// free, which GCC cannot see through. The array and nothrow forms of the standard
// library forward to these.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
