/*
 * Gives every page of an Ogg stream a chosen serial number, editing the bytes in place. The walk
 * goes page by page: it checks that header, segment table and body fit in the remaining bytes,
 * verifies the stored checksum, then writes the new serial and a new checksum. Page length comes
 * from the segment table, so each page must be measured before the next can be found.
 */
#include "tools/assetgen/OggPages.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tf::assetgen {
namespace {

constexpr size_t kHeaderSize = 27;    // bytes before the segment table
constexpr size_t kSerialOffset = 14;  // little-endian uint32
constexpr size_t kChecksumOffset = 22;
constexpr size_t kSegmentCountOffset = 26;

std::array<uint32_t, 256> makeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    // The byte enters at the top of the register and eight shifts divide it out. Entry 1 reaches
    // the top bit after seven shifts, so the eighth leaves just the polynomial, 0x04C11DB7.
    uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}

uint32_t readLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void writeLe32(uint8_t* p, uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(value >> (8 * i));
}

[[noreturn]] void malformed(size_t at, const char* what) {
  throw std::runtime_error("Ogg page at byte " + std::to_string(at) + ": " + what);
}

}  // namespace

uint32_t oggChecksum(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> table = makeTable();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
  return crc;
}

void setOggSerial(std::vector<uint8_t>& bytes, uint32_t serial) {
  if (bytes.empty()) malformed(0, "no data");
  size_t at = 0;
  bool first = true;
  uint32_t original = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kHeaderSize || std::memcmp(&bytes[at], "OggS", 4) != 0)
      malformed(at, "missing capture pattern");
    const size_t segments = bytes[at + kSegmentCountOffset];
    if (bytes.size() - at < kHeaderSize + segments) malformed(at, "truncated segment table");
    size_t bodySize = 0;
    for (size_t s = 0; s < segments; ++s) bodySize += bytes[at + kHeaderSize + s];
    const size_t pageSize = kHeaderSize + segments + bodySize;
    if (bytes.size() - at < pageSize) malformed(at, "truncated page body");

    uint8_t* page = &bytes[at];
    const uint32_t pageSerial = readLe32(page + kSerialOffset);
    if (first) original = pageSerial;
    if (pageSerial != original) malformed(at, "second logical stream");
    // Checked first, so a page the writer got wrong is never blessed with a
    // fresh, valid checksum.
    const uint32_t stored = readLe32(page + kChecksumOffset);
    // The checksum covers the whole page with its own field taken as zero, so the field is cleared
    // before both calculations.
    writeLe32(page + kChecksumOffset, 0);
    if (oggChecksum(page, pageSize) != stored) malformed(at, "checksum mismatch");

    // Earlier pages are already rewritten when a later one throws, so on failure the caller's
    // bytes may be partly changed.
    writeLe32(page + kSerialOffset, serial);
    writeLe32(page + kChecksumOffset, oggChecksum(page, pageSize));
    first = false;
    at += pageSize;
  }
}

}  // namespace tf::assetgen
