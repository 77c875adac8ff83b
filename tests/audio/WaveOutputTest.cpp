// Plays through OpenAL Soft's "wave" driver, which writes the mixed output to a file
// in real time, and checks what a player would hear in that file.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Install.h"
#include "platform/core/Runtime.h"
#include "tests/audio/SoundFiles.h"

namespace tf::test {
namespace {

constexpr float kToneSeconds = 0.3f;
constexpr float kToneAmplitude = 0.5f;

// The folder and the output path are shared by the suite, while each test gets a runtime, and so a
// device, of its own. A test plays first and calls recording() or recordedBursts() last, because
// that destroys the runtime. `listener_` and `source_` point into its scene and must not be used
// afterwards.
class WaveOutput : public ::testing::Test {
 protected:
  // The library reads its configuration once per process, before the first device.
  static void SetUpTestSuite() {
    folder_ = new TempFolder("wave");
    waveFile_ = useWaveDriver(folder_->path());
    writeTone(folder_->path(), "sounds/tone.wav", {.seconds = kToneSeconds, .amplitude = kToneAmplitude});
    writeTone(folder_->path(), "sounds/stereo.wav",
              {.seconds = kToneSeconds, .channels = 2, .amplitude = kToneAmplitude});
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  void SetUp() override {
    rt_.emplace();
    rt_->log().setEcho(false);
    useContentFolder(*rt_, folder_->path());
    installAudio(*rt_, AudioBackendKind::OpenAl);
    // Stops a run without a real device here, instead of letting it fail later on an empty
    // recording. GoogleTest skips the test body after a fatal failure in SetUp, so `source_` is
    // not used while still null.
    ASSERT_FALSE(rt_->log().contains("runs silent")) << rt_->log().lines().front();
    Scene& scene = rt_->newScene("Wave");
    auto& ears = scene.createObject("Camera");
    listener_ = &ears.transform();
    ears.addComponent<AudioListener>();
    auto& speaker = scene.createObject("Speaker");
    source_ = speaker.addComponent<AudioSource>();
    source_->clip = rt_->assets().load<AudioClip>("sounds/tone.wav");
  }

  // Plays the tone and lets the output run on into silence, in real time.
  void playTone() {
    using namespace std::chrono;
    source_->Play();
    ASSERT_TRUE(source_->isPlaying());
    // The limit is in real time, because the device plays at its own pace whatever the frames say.
    // It keeps a tone that never ends from hanging the suite.
    auto deadline = steady_clock::now() + seconds(5);
    while (source_->isPlaying() && steady_clock::now() < deadline) frameAndWait();
    ASSERT_FALSE(source_->isPlaying()) << "the tone never ended";
    // The 150 ms of quiet are three times the 50 ms gap at which findBursts closes a burst, so
    // tones played one after another are counted separately.
    auto quietUntil = steady_clock::now() + milliseconds(150);
    while (steady_clock::now() < quietUntil) frameAndWait();
  }

  void frameAndWait() {
    // Each frame claims 1/60 s but is followed by a sleep of only about 5 ms, so game time can run
    // ahead of the clock. Waits therefore go by steady_clock and not by counting frames.
    rt_->frame(1.f / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // Lets frames run for a while of real time.
  void runFor(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) frameAndWait();
  }

  // Closes the device, which completes the file.
  Recording recording() {
    rt_.reset();
    return readRecording(waveFile_);
  }
  std::vector<Burst> recordedBursts() { return findBursts(recording()); }

  static inline TempFolder* folder_ = nullptr;
  static inline std::filesystem::path waveFile_;
  std::optional<Runtime> rt_;
  Transform* listener_ = nullptr;
  AudioSource* source_ = nullptr;
};

TEST_F(WaveOutput, PlayingAClipWritesItsSound) {
  playTone();
  auto bursts = recordedBursts();
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0].duration, kToneSeconds, 0.03);
  EXPECT_NEAR(bursts[0].hertz, 440, 15);
  // The absolute level gets only a loose lower bound; where loudness matters, other tests compare
  // peaks within one recording.
  EXPECT_GT(bursts[0].peak[0], 0.2f);
  EXPECT_NEAR(bursts[0].peak[0], bursts[0].peak[1], 0.01f) << "a flat source sounds in both ears alike";
}

TEST_F(WaveOutput, PitchTwoPlaysAnOctaveUpInHalfTheTime) {
  playTone();
  source_->pitch = 2;
  playTone();
  auto bursts = recordedBursts();
  ASSERT_EQ(bursts.size(), 2u);
  // The first tone serves as the yardstick: 0.15 s / 0.3 s = 0.5, while the pitch doubles from 440
  // to 880 Hz.
  EXPECT_NEAR(bursts[1].duration / bursts[0].duration, 0.5, 0.05);
  EXPECT_NEAR(bursts[1].duration, kToneSeconds / 2, 0.03);
  EXPECT_NEAR(bursts[1].hertz, 880, 30);
}

TEST_F(WaveOutput, ListenerVolumeScalesTheOutput) {
  const float volumes[] = {1, 0.5f, 0.25f};
  for (float v : volumes) {
    AudioListener::setVolume(*rt_, v);
    playTone();
  }
  auto bursts = recordedBursts();
  ASSERT_EQ(bursts.size(), 3u);
  // Bursts come in the order the tones were played, so burst i belongs to volume i. Dividing by
  // the first, played at full volume, cancels whatever fixed level the mix applies.
  for (size_t i = 1; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i].peak[0] / bursts[0].peak[0], volumes[i], 0.02) << "volume " << volumes[i];
}

TEST_F(WaveOutput, VolumeAndMuteChangesAreHeardWhilePlaying) {
  source_->loop = true;
  source_->Play();
  runFor(0.4);
  source_->volume = 0.25f;
  runFor(0.4);
  source_->mute = true;
  runFor(0.3);
  EXPECT_TRUE(source_->isPlaying()) << "a muted source plays on, unheard";
  Recording rec = recording();
  auto bursts = findBursts(rec);
  // The 0.3 s tone repeats without a gap long enough to split it, and a quarter of the volume
  // still counts as loud, so everything up to the mute is one burst of 0.4 + 0.4 = 0.8 s.
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0].duration, 0.8, 0.08) << "muting silences it";
  auto peakBetween = [&](double from, double to) {
    float peak = 0;
    // Looks at the first channel only and stops at the end of the recording if the window reaches
    // past it.
    for (auto f = size_t(from * rec.frequency); f < size_t(to * rec.frequency) && f < rec.frames(); ++f)
      peak = std::max(peak, std::fabs(rec.samples[f * rec.channels]));
    return peak;
  };
  // Times are taken from the start of the sound, since the file may open with silence. The volume
  // drops at about 0.4 s and the mute comes at about 0.8 s; both windows keep clear of those
  // moments, because real-time waits are not exact.
  double t0 = bursts[0].start;
  float loud = peakBetween(t0 + 0.05, t0 + 0.3);
  float quiet = peakBetween(t0 + 0.5, t0 + 0.75);
  EXPECT_NEAR(quiet / loud, 0.25, 0.03);
}

TEST_F(WaveOutput, PositionalSoundIsHeardFromTheListenersSide) {
  source_->spatialBlend = 1;
  // The source stays at x = 2 and only the listener changes. Turning 180 degrees about Y puts +X
  // on its left, and moving to x = 4 leaves the source 2 units to its left.
  source_->transform().setPosition(Vec3(2, 0, 0));
  struct Case {
    const char* pose;
    const char* clip;
    Vec3 position;
    Vec3 euler;
    bool louderRight;
  } cases[] = {
      {"facing -Z, the source on the right", "sounds/tone.wav", {0, 0, 0}, {0, 0, 0}, true},
      {"turned round, the source on the left", "sounds/tone.wav", {0, 0, 0}, {0, 180, 0}, false},
      {"moved past it, the source on the left", "sounds/tone.wav", {4, 0, 0}, {0, 0, 0}, false},
      {"a stereo clip on the right", "sounds/stereo.wav", {0, 0, 0}, {0, 0, 0}, true},
      {"a stereo clip on the left", "sounds/stereo.wav", {0, 0, 0}, {0, 180, 0}, false},
  };
  for (const Case& c : cases) {
    source_->clip = rt_->assets().load<AudioClip>(c.clip);
    listener_->setPosition(c.position);
    listener_->setEulerAngles(c.euler);
    // Passes the new pose on before the tone starts. Otherwise its first moments could be heard
    // from the previous pose and spoil the peaks, which cover the whole burst.
    rt_->frame(1.f / 60.f);
    playTone();
  }
  auto bursts = recordedBursts();
  ASSERT_EQ(bursts.size(), std::size(cases));
  for (size_t i = 0; i < bursts.size(); ++i) {
    SCOPED_TRACE(cases[i].pose);
    float right = bursts[i].peak[1], left = bursts[i].peak[0];
    // A factor of 1.5 asks for a clear difference between the ears without fixing how strongly the
    // library pans.
    if (cases[i].louderRight)
      EXPECT_GT(right, 1.5f * left);
    else
      EXPECT_GT(left, 1.5f * right);
  }
}

TEST_F(WaveOutput, DistanceFadesByTheRolloffMode) {
  source_->spatialBlend = 1;
  source_->minDistance = 1;
  source_->maxDistance = 10;
  // Logarithmic gain is minimum / distance, so 4 m gives 1 / 4 = 0.25, and 0.5 m counts as the
  // minimum of 1 m. Linear gain falls evenly from minimum to maximum: at 5.5 m it is (10 - 5.5) /
  // (10 - 1) = 0.5.
  struct Case {
    AudioRolloffMode mode;
    float distance;  // metres in front of the listener
    float gain;      // relative to the first case
  } cases[] = {
      {AudioRolloffMode::Logarithmic, 1, 1},
      {AudioRolloffMode::Logarithmic, 0.5f, 1},  // inside the minimum distance
      {AudioRolloffMode::Logarithmic, 4, 0.25f},
      {AudioRolloffMode::Linear, 5.5f, 0.5f},
      {AudioRolloffMode::Linear, 12, 0},  // beyond the maximum: silent, so last
  };
  for (const Case& c : cases) {
    source_->rolloffMode = c.mode;
    // Straight ahead is -Z for the unturned listener, so both ears hear the source alike and the
    // first channel is enough for the comparison.
    source_->transform().setPosition(Vec3(0, 0, -c.distance));
    playTone();
  }
  auto bursts = recordedBursts();
  // The silent case leaves no burst. As it comes last, the remaining bursts still line up with
  // their cases by index.
  ASSERT_EQ(bursts.size(), std::size(cases) - 1) << "the source beyond its maximum distance is silent";
  for (size_t i = 1; i < bursts.size(); ++i)
    EXPECT_NEAR(bursts[i].peak[0] / bursts[0].peak[0], cases[i].gain, 0.03) << "case " << i;
}

}  // namespace
}  // namespace tf::test
