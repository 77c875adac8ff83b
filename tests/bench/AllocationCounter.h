#pragma once

namespace tf::bench {

// Calls of the global operator new (and so of new[], make_shared, std::string and
// container growth) on every thread since the program started. Linking
// AllocationCounter.cpp into a benchmark replaces the global allocation functions
// with counting ones; malloc calls made by C libraries (Bullet, Mesa, SQLite) are
// not seen. Read it before and after the measured loop; the difference over the
// iterations is the figure.
long allocationCount();

}  // namespace tf::bench
