#include "platform/render/ResidentPages.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tf {

namespace {

// "7f..-7f.. r-xp 00000000 fe:00 332525   /usr/lib/libLLVM.so" starts a mapping; the
// fields that follow ("Rss:   52 kB") describe it.
bool parseMappingHeader(const std::string& line, FileRange& range, bool& eligible) {
  std::istringstream in(line);
  std::string span, perms, offset, device, path;
  unsigned long inode = 0;
  if (!(in >> span >> perms >> offset >> device >> inode)) return false;
  size_t dash = span.find('-');
  if (dash == std::string::npos || perms.size() != 4) return false;
  try {
    range.begin = std::stoull(span.substr(0, dash), nullptr, 16);
    range.end = std::stoull(span.substr(dash + 1), nullptr, 16);
  } catch (const std::exception&) {
    return false;
  }
  in >> path;
  range.residentBytes = 0;
  // Readable (a guard gap is never touched), not writable, private, and a file's: not a
  // device's, whose pages (a GPU's memory) may be no file's pages at all.
  eligible = perms[0] == 'r' && perms[1] == '-' && perms[3] == 'p' && inode != 0 && !path.empty() && path[0] == '/' &&
             path.rfind("/dev/", 0) != 0;
  return true;
}

size_t kilobytes(const std::string& line, size_t colon) { return std::stoull(line.substr(colon + 1)) * 1024; }

}  // namespace

std::vector<FileRange> droppableFileRanges(std::istream& smaps) {
  std::vector<FileRange> ranges;
  FileRange range;
  bool open = false, eligible = false, ownPages = false;
  auto close = [&] {
    if (open && eligible && !ownPages && range.end > range.begin) ranges.push_back(range);
  };
  std::string line;
  while (std::getline(smaps, line)) {
    size_t colon = line.find(':');
    bool field = colon != std::string::npos && colon > 0 && line.find(' ') > colon;
    if (!field) {
      FileRange next;
      bool nextEligible = false;
      close();
      // The fields under a header that cannot be read belong to no mapping kept.
      open = parseMappingHeader(line, next, nextEligible);
      if (!open) continue;
      range = next;
      eligible = nextEligible;
      ownPages = false;
      continue;
    }
    if (!open) continue;
    std::string key = line.substr(0, colon);
    try {
      if (key == "Rss") range.residentBytes = kilobytes(line, colon);
      // Anonymous pages in a file mapping are the copies the process wrote. (Private_Dirty
      // would also count the file's own pages not yet written back, which are still the file's.)
      else if (key == "Anonymous" && kilobytes(line, colon) > 0) ownPages = true;
    } catch (const std::exception&) {
      ownPages = true;  // a field that cannot be read is no reason to drop a mapping
    }
  }
  close();
  return ranges;
}

size_t dropCleanFilePages() {
#if defined(__linux__)
  std::ifstream smaps("/proc/self/smaps");
  if (!smaps) return 0;
  size_t dropped = 0;
  for (const FileRange& r : droppableFileRanges(smaps))
    if (madvise(reinterpret_cast<void*>(r.begin), r.end - r.begin, MADV_DONTNEED) == 0) dropped += r.residentBytes;
  return dropped;
#else
  return 0;
#endif
}

void dropCleanFilePages(Log& log, const std::string& after) {
  size_t bytes = dropCleanFilePages();
  log.write("App: " + std::to_string((bytes + (1 << 19)) >> 20) + " MiB of mapped file pages let go after " + after);
}

}  // namespace tf
