#pragma once
// Tiny sound files made on the spot, and reading back what a device wrote.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace tf::test {

// A folder of its own per test, removed afterwards.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag);
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Tone {
  float seconds = 0.5f;
  int channels = 1;
  int frequency = 44100;  // samples per second
  bool ogg = false;       // Ogg Vorbis instead of 16-bit WAV
  float hertz = 440;
  float amplitude = 0.5f;
};

// Writes a sine tone below `folder` at the relative path.
void writeTone(const std::filesystem::path& folder, const std::string& relativePath, const Tone& tone);

// Makes `folder` the runtime's content folder.
void useContentFolder(Runtime& runtime, const std::filesystem::path& folder);

// Points OpenAL Soft at its "wave" driver, which writes the mixed output (stereo,
// 44.1 kHz, float) to a file in real time; returns that file, below `folder`. The
// library reads its configuration once per process, so call it before the first device.
std::filesystem::path useWaveDriver(const std::filesystem::path& folder);

// Interleaved float samples of a sound file.
struct Recording {
  int channels = 0;
  int frequency = 0;
  std::vector<float> samples;
  size_t frames() const { return channels ? samples.size() / channels : 0; }
};
Recording readRecording(const std::filesystem::path& file);

// A stretch of sound between silences (at least 50 ms apart).
struct Burst {
  double start = 0;     // seconds into the recording
  double duration = 0;  // seconds
  float peak[2] = {0, 0};  // per channel (the second repeats the first for mono)
  double hertz = 0;     // from zero crossings of the first channel
};
std::vector<Burst> findBursts(const Recording& recording, float threshold = 0.01f);

}  // namespace tf::test
