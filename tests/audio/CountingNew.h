#pragma once

namespace tf::test {

// Heap allocations made through operator new between the two calls (this program's
// operator new counts them; see CountingNew.cpp).
void startCountingAllocations();
long stopCountingAllocations();

}  // namespace tf::test
