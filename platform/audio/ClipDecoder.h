#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tf {

// A sound file's format and, when asked for, its samples as interleaved 16-bit PCM.
struct DecodedClip {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
  std::vector<int16_t> samples;
};

// Decodes WAV, OGG and the other formats libsndfile reads, from the file's bytes.
// Without samples only the header is read (the null backend needs just the length).
// Throws std::runtime_error saying what is wrong with the file.
DecodedClip decodeClip(const std::string& bytes, bool withSamples);

}  // namespace tf
