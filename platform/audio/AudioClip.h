#pragma once
#include <cstdint>
#include <memory>

namespace tf {

// A backend's own copy of a clip's samples (an output-device buffer). Opaque here so
// that no audio library type reaches game code.
class ClipBuffer {
 public:
  virtual ~ClipBuffer() = default;
};

// A loaded sound (sounds/*.wav, music/*.ogg). Without an output device the clip still
// knows its length, so game logic that waits for a sound to end behaves the same.
class AudioClip {
 public:
  AudioClip(int channels, int frequency, int64_t frames, std::shared_ptr<const ClipBuffer> buffer);

  float length() const;  // seconds
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // samples per second per channel
  int64_t frames() const { return frames_; }
  // Empty with the null backend.
  const ClipBuffer* buffer() const { return buffer_.get(); }

 private:
  int channels_;
  int frequency_;
  int64_t frames_;
  std::shared_ptr<const ClipBuffer> buffer_;
};

}  // namespace tf
