#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tf::assetgen {

// The Vorbis writer picks the Ogg stream's serial number from the clock, so
// two runs would differ in a few bytes of every page. This sets every page of
// a single-stream Ogg file to `serial` and recomputes the pages' checksums.
// Throws std::runtime_error if the bytes are not a well-formed single stream.
void setOggSerial(std::vector<uint8_t>& bytes, uint32_t serial);

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, unreflected.
uint32_t oggChecksum(const uint8_t* data, size_t size);

}  // namespace tf::assetgen
