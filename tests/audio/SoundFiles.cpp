/*
 * Makes test tones, directs the runtime and OpenAL Soft to a temporary folder, and measures what
 * was recorded. A tone written by writeTone is played by a test, lands in the file named by
 * useWaveDriver, and comes back through readRecording as samples that findBursts turns into times,
 * peaks and pitch.
 */
#include "tests/audio/SoundFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

#include "platform/content/ContentFiles.h"

namespace tf::test {

TempFolder::TempFolder(const std::string& tag) {
  path_ = std::filesystem::temp_directory_path() / ("tf_audio_" + tag + "_" + std::to_string(getpid()));
  // Clears leftovers under the same name. Folders alive together in one process need different
  // tags, or the second would empty the first.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void writeTone(const std::filesystem::path& folder, const std::string& relativePath, const Tone& tone) {
  auto file = folder / relativePath;
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.channels = tone.channels;
  info.samplerate = tone.frequency;
  info.format = tone.ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  // A failure here returns from writeTone only; the caller carries on.
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  auto frames = static_cast<size_t>(std::lround(tone.seconds * tone.frequency));
  // Samples are interleaved: 0.3 s at 44100 Hz is 13230 frames, or 26460 samples in stereo.
  std::vector<float> samples(frames * tone.channels);
  for (size_t i = 0; i < frames; ++i) {
    float v = tone.amplitude * std::sin(2 * std::numbers::pi_v<float> * tone.hertz * i / tone.frequency);
    for (int c = 0; c < tone.channels; ++c) samples[i * tone.channels + c] = v;
  }
  sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(frames));
  sf_close(sf);
}

void useContentFolder(Runtime& runtime, const std::filesystem::path& folder) {
  runtime.provide(std::make_unique<ContentConfig>(ContentConfig{folder.string(), {}}));
}

std::filesystem::path useWaveDriver(const std::filesystem::path& folder) {
  const std::filesystem::path wave = folder / "out.wav";
  const std::filesystem::path conf = folder / "alsoft.conf";
  // The temporary stream closes at the end of this statement, so the configuration is on disk
  // before the environment names it.
  std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = 44100\n"
                         "sample-type = float32\nhrtf = false\n[wave]\nfile = "
                      << wave.string() << "\n";
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  return wave;
}

Recording readRecording(const std::filesystem::path& file) {
  Recording r;
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    // ASSERT macros need a void function, so the failure is added by hand. The empty result has no
    // frames and thus no bursts.
    ADD_FAILURE() << "cannot read " << file << ": " << sf_strerror(nullptr);
    return r;
  }
  r.channels = info.channels;
  r.frequency = info.samplerate;
  r.samples.resize(static_cast<size_t>(info.frames * info.channels));
  sf_readf_float(sf, r.samples.data(), info.frames);
  sf_close(sf);
  return r;
}

std::vector<Burst> findBursts(const Recording& rec, float threshold) {
  std::vector<Burst> bursts;
  const size_t gap = static_cast<size_t>(rec.frequency / 20);  // 50 ms
  size_t frames = rec.frames();
  size_t i = 0;
  auto loud = [&](size_t f) {
    for (int c = 0; c < rec.channels; ++c)
      if (std::fabs(rec.samples[f * rec.channels + c]) > threshold) return true;
    return false;
  };
  while (i < frames) {
    while (i < frames && !loud(i)) ++i;
    if (i >= frames) break;
    size_t first = i, last = i, quiet = 0;
    // A burst closes after 50 ms of quiet, 2205 frames at 44100 Hz, so the brief dips where a sine
    // crosses zero do not split it. `last` stays on the final loud frame, which keeps the trailing
    // quiet out of the duration.
    for (; i < frames && quiet < gap; ++i) {
      if (loud(i)) {
        last = i;
        quiet = 0;
      } else {
        ++quiet;
      }
    }
    Burst b;
    b.start = double(first) / rec.frequency;
    b.duration = double(last + 1 - first) / rec.frequency;
    int crossings = 0;
    for (size_t f = first; f <= last; ++f) {
      for (int c = 0; c < 2; ++c) {
        float v = std::fabs(rec.samples[f * rec.channels + std::min(c, rec.channels - 1)]);
        b.peak[c] = std::max(b.peak[c], v);
      }
      if (f > first && (rec.samples[(f - 1) * rec.channels] < 0) != (rec.samples[f * rec.channels] < 0)) ++crossings;
    }
    // A sine changes sign twice per period: 264 crossings in 0.3 s give 440 Hz.
    b.hertz = crossings / 2.0 / b.duration;
    bursts.push_back(b);
  }
  return bursts;
}

}  // namespace tf::test
