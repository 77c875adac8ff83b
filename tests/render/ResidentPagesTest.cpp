#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/render/ResidentPages.h"

namespace tf::test {
namespace {

// Clean pages of read-only file mappings are let go; a mapping holding pages of its
// own (relocated data, written before it was made read-only) never is.

TEST(ResidentPages, OnlyCleanReadOnlyPrivateFileMappingsAreDropped) {
  // One mapping per case, as /proc/<pid>/smaps lists them.
  struct Case {
    const char* header;
    const char* fields;
    bool dropped;
  };
  const Case cases[] = {
      {"7f0000000000-7f0000100000 r-xp 00000000 fe:00 332525     /usr/lib/libLLVM.so",
       "Rss:                 512 kB\nAnonymous:             0 kB\nVmFlags: rd ex mr mw me", true},
      {"7f0000100000-7f0000200000 r--p 00100000 fe:00 332525     /usr/lib/libLLVM.so",
       "Rss:                 256 kB\nPrivate_Dirty:         0 kB\nAnonymous:             0 kB", true},
      // Relocated data made read-only after the loader wrote it.
      {"7f0000200000-7f0000300000 r--p 00200000 fe:00 332525     /usr/lib/libLLVM.so",
       "Rss:                 256 kB\nAnonymous:           252 kB", false},
      // A file written a moment ago: its pages are dirty in the page cache, yet the file's.
      {"7f0000300000-7f0000400000 r--p 00000000 fe:00 10961015   /tmp/just-written.bin",
       "Rss:                 256 kB\nPrivate_Dirty:       256 kB\nAnonymous:             0 kB", true},
      {"7f0000400000-7f0000500000 rw-p 00400000 fe:00 332525     /usr/lib/libLLVM.so",
       "Rss:                   8 kB\nAnonymous:             0 kB", false},
      {"7f0000500000-7f0000600000 r--s 00000000 fe:00 77         /usr/share/shared.bin",
       "Rss:                  64 kB\nAnonymous:             0 kB", false},
      {"7f0000600000-7f0000700000 ---p 00000000 fe:00 332525     /usr/lib/libLLVM.so",
       "Rss:                   0 kB\nAnonymous:             0 kB", false},
      {"7f0000700000-7f0000800000 r--p 00000000 00:00 0 ", "Rss:                  16 kB\nAnonymous:            16 kB",
       false},
      {"7f0000900000-7f0000a00000 r--p 00000000 00:05 411        /dev/dri/renderD128",
       "Rss:                  64 kB\nAnonymous:             0 kB", false},
      {"7ffd00000000-7ffd00002000 r-xp 00000000 00:00 0          [vdso]",
       "Rss:                   8 kB\nAnonymous:             0 kB", false},
      {"7f0000800000-7f0000900000 r--p 00000000 fe:00 88         /tmp/picture.png (deleted)",
       "Rss:                  12 kB\nAnonymous:             0 kB", true},
  };
  std::string listing;
  for (const Case& c : cases) listing += std::string(c.header) + "\n" + c.fields + "\n";
  std::istringstream in(listing);
  std::vector<FileRange> ranges = droppableFileRanges(in);

  for (const Case& c : cases) {
    uintptr_t begin = std::stoull(std::string(c.header).substr(0, 12), nullptr, 16);
    auto found = std::find_if(ranges.begin(), ranges.end(), [&](const FileRange& r) { return r.begin == begin; });
    EXPECT_EQ(found != ranges.end(), c.dropped) << c.header;
  }
  ASSERT_FALSE(ranges.empty());
  EXPECT_EQ(ranges[0].end, 0x7f0000100000u);
  EXPECT_EQ(ranges[0].residentBytes, 512u * 1024);
}

// A file of kPages pages, each filled with a letter of its own; removed with the fixture.
class MappedFile : public ::testing::Test {
 protected:
  static constexpr size_t kPages = 64;
  void SetUp() override {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    path_ = std::filesystem::temp_directory_path() / ("tf-resident-" + std::to_string(::getpid()) + ".bin");
    std::ofstream out(path_, std::ios::binary);
    for (size_t p = 0; p < kPages; ++p) out << std::string(page_, static_cast<char>('a' + p % 26));
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // Maps the file privately (readable, and writable when asked) and touches every page.
  char* map(int prot) {
    FILE* f = std::fopen(path_.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    void* at = mmap(nullptr, kPages * page_, prot, MAP_PRIVATE, fileno(f), 0);
    std::fclose(f);
    EXPECT_NE(at, MAP_FAILED);
    char* bytes = static_cast<char*>(at);
    volatile char sum = 0;
    for (size_t p = 0; p < kPages; ++p) sum = sum + bytes[p * page_];
    return bytes;
  }
  // What /proc/self/smaps says is resident of the droppable mapping at `at`, if it is one.
  static std::optional<size_t> droppableResident(const char* at) {
    std::ifstream smaps("/proc/self/smaps");
    for (const FileRange& r : droppableFileRanges(smaps))
      if (r.begin == reinterpret_cast<uintptr_t>(at)) return r.residentBytes;
    return std::nullopt;
  }

  size_t page_ = 4096;
  std::filesystem::path path_;
};

TEST_F(MappedFile, ReadOnlyPagesGoAndComeBackFromTheFile) {
  char* bytes = map(PROT_READ);
  ASSERT_EQ(droppableResident(bytes), kPages * page_);
  EXPECT_GE(dropCleanFilePages(), kPages * page_);
  EXPECT_EQ(droppableResident(bytes), 0u) << "the pages are no longer the process's";
  for (size_t p = 0; p < kPages; ++p) EXPECT_EQ(bytes[p * page_ + 7], static_cast<char>('a' + p % 26)) << p;
  munmap(bytes, kPages * page_);
}

TEST_F(MappedFile, WrittenPagesOfAMappingMadeReadOnlyStay) {
  // As the loader does with relocated data: written, then made read-only.
  char* bytes = map(PROT_READ | PROT_WRITE);
  std::memset(bytes + 3 * page_, 'Z', page_);
  ASSERT_EQ(mprotect(bytes, kPages * page_, PROT_READ), 0);
  EXPECT_FALSE(droppableResident(bytes)) << "a mapping with a page of its own is not droppable";
  dropCleanFilePages();
  EXPECT_EQ(bytes[3 * page_ + 100], 'Z') << "the written page kept";
  EXPECT_EQ(bytes[4 * page_ + 100], 'e') << "the others as the file has them";
  munmap(bytes, kPages * page_);
}

}  // namespace
}  // namespace tf::test
