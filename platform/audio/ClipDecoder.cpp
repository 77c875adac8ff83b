#include "platform/audio/ClipDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace tf {
namespace {

// Ten minutes of 48 kHz stereo: far beyond any clip or track of the game, and a
// bound on what a damaged header can make us allocate.
constexpr int64_t kMaxSamples = int64_t(10) * 60 * 48000 * 2;

struct MemoryFile {
  const std::string& bytes;
  sf_count_t position = 0;
};

sf_count_t fileLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t fileSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t base = whence == SEEK_CUR ? f->position : whence == SEEK_END ? size : 0;
  f->position = std::clamp<sf_count_t>(base + offset, 0, size);
  return f->position;
}

sf_count_t fileRead(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
  sf_count_t n = std::clamp<sf_count_t>(count, 0, size - f->position);
  std::memcpy(out, f->bytes.data() + f->position, static_cast<size_t>(n));
  f->position += n;
  return n;
}

sf_count_t fileWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t fileTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

DecodedClip decodeClip(const std::string& bytes, bool withSamples) {
  MemoryFile file{bytes};
  SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> sf(sf_open_virtual(&io, SFM_READ, &info, &file));
  if (!sf) throw std::runtime_error(std::string("not a readable sound file (") + sf_strerror(nullptr) + ")");
  if (info.channels != 1 && info.channels != 2)
    throw std::runtime_error("has " + std::to_string(info.channels) + " channels; only mono and stereo are played");
  if (info.samplerate <= 0) throw std::runtime_error("has no sample rate");
  if (info.frames <= 0) throw std::runtime_error("holds no samples");
  if (info.frames > kMaxSamples / info.channels) throw std::runtime_error("is longer than ten minutes");

  DecodedClip clip;
  clip.channels = info.channels;
  clip.frequency = info.samplerate;
  clip.frames = info.frames;
  if (!withSamples) return clip;

  // Float files are scaled to the full 16-bit range rather than clipped.
  sf_command(sf.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  clip.samples.resize(static_cast<size_t>(info.frames * info.channels));
  sf_count_t got = sf_readf_short(sf.get(), clip.samples.data(), info.frames);
  if (got <= 0) throw std::runtime_error(std::string("cannot be decoded (") + sf_strerror(sf.get()) + ")");
  // A truncated file plays what it holds; the length says how much that is.
  clip.frames = got;
  clip.samples.resize(static_cast<size_t>(got * info.channels));
  return clip;
}

}  // namespace tf
