/*
 * Holds a clip's format and works out its length in seconds.
 */
#include "platform/audio/AudioClip.h"

namespace tf {

AudioClip::AudioClip(int channels, int frequency, int64_t frames, std::shared_ptr<const ClipBuffer> buffer)
    : channels_(channels), frequency_(frequency), frames_(frames), buffer_(std::move(buffer)) {}

float AudioClip::length() const {
  // Divides in double to keep the fraction: 66150 frames at 44100 are 1.5 seconds.
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.f;
}

}  // namespace tf
