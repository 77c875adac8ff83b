#include "tools/assetgen/AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

#include "tools/assetgen/OggPages.h"

namespace tf::assetgen {
namespace {

// Any fixed value does; this one spells "TfAu".
constexpr uint32_t kOggSerial = 0x54664175u;

// libsndfile's virtual I/O over a growing byte vector.
struct MemoryFile {
  std::vector<uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = file->position;
  if (whence == SEEK_END) base = sf_count_t(file->bytes.size());
  const sf_count_t target = base + offset;
  if (target < 0) return -1;
  file->position = target;
  return target;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t size = sf_count_t(file->bytes.size());
  const sf_count_t available = std::max<sf_count_t>(0, std::min(count, size - file->position));
  if (available > 0) std::memcpy(out, file->bytes.data() + file->position, size_t(available));
  file->position += available;
  return available;
}

sf_count_t memoryWrite(const void* in, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const size_t end = size_t(file->position + count);
  if (end > file->bytes.size()) file->bytes.resize(end);
  std::memcpy(file->bytes.data() + file->position, in, size_t(count));
  file->position += count;
  return count;
}

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

std::vector<uint8_t> encode(const Sound& sound, int format, double quality) {
  // The audio library keeps a little state of its own between calls (its
  // last error, its random stream serial), so encoders take turns.
  static std::mutex libraryInUse;
  const std::lock_guard<std::mutex> turn(libraryInUse);
  if (sound.channels < 1 || sound.channels > 2 || sound.frames() == 0)
    throw std::runtime_error("cannot encode an empty sound or one with " + std::to_string(sound.channels) +
                             " channels");
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  MemoryFile file;
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = sound.channels;
  info.format = format;
  SNDFILE* handle = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!handle) throw std::runtime_error(std::string("audio encoder refused: ") + sf_strerror(nullptr));
  if (quality >= 0.0) sf_command(handle, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // Samples past ±1 would wrap around in 16-bit PCM; clip them instead.
  int clip = SF_TRUE;
  sf_command(handle, SFC_SET_CLIPPING, &clip, sizeof clip);
  // Fed in blocks: the Vorbis encoder shifts its whole pending input after
  // every block it codes, so one giant write would cost quadratic time.
  constexpr sf_count_t kBlockFrames = 4096;
  const sf_count_t frames = sf_count_t(sound.frames());
  sf_count_t written = 0;
  while (written < frames) {
    const sf_count_t block = std::min(kBlockFrames, frames - written);
    const sf_count_t done = sf_writef_float(handle, sound.samples.data() + written * sound.channels, block);
    written += done;
    if (done != block) break;
  }
  const std::string error = sf_strerror(handle);
  if (sf_close(handle) != 0 || written != frames) throw std::runtime_error("audio encoder failed: " + error);
  return std::move(file.bytes);
}

}  // namespace

std::vector<uint8_t> encodeWav16(const Sound& sound) { return encode(sound, SF_FORMAT_WAV | SF_FORMAT_PCM_16, -1.0); }

std::vector<uint8_t> encodeOggVorbis(const Sound& sound, double quality) {
  std::vector<uint8_t> bytes = encode(sound, SF_FORMAT_OGG | SF_FORMAT_VORBIS, std::clamp(quality, 0.0, 1.0));
  setOggSerial(bytes, kOggSerial);
  return bytes;
}

}  // namespace tf::assetgen
