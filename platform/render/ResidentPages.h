#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace tf {

class Log;

// Mapped file pages the process touched once and may not touch again: a software GL
// driver's compiler library is relocated, its symbol tables searched and its static
// constructors run when the driver loads, and its shader compiler runs in bursts when
// programs and their variants are made; between bursts nothing of it runs, yet every
// page touched stays in the process's resident set. Dropping the pages of clean,
// read-only file mappings gives them back: the file's pages stay in the page cache,
// and one touched again is mapped again from there. A mapping with a page of its own
// (written after a copy on write: relocated data) is never dropped, as its pages
// would come back as the file has them.
struct FileRange {
  uintptr_t begin = 0, end = 0;
  size_t residentBytes = 0;
};

// The mappings of a /proc/<pid>/smaps listing that can be dropped: private, not
// writable, backed by a file (not a device), with no anonymous page.
std::vector<FileRange> droppableFileRanges(std::istream& smaps);

// Drops this process's droppable pages; returns the bytes that were resident in them
// (0 where the system has no /proc/self/smaps).
size_t dropCleanFilePages();
// The same, with a log line saying how much went and after what ("the first frame").
void dropCleanFilePages(Log& log, const std::string& after);

}  // namespace tf
