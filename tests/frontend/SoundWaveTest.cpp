// What the menu's sounds put out, heard through OpenAL Soft's "wave" driver, which writes
// the mixed output to a file in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "frontend/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Install.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "tests/audio/SoundFiles.h"

namespace tf::test {
namespace {

// Short tones are played through the real audio path, recorded to a file, and cut into bursts
// separated by silence. The tests compare the peaks of bursts with one another, so the absolute
// output level does not matter. Frames must run in real time while a tone sounds, and the
// recording can be read only after the runtime has closed the device.
constexpr float kToneSeconds = 0.25f;
// Two tones together reach 0.6, still below full scale, so their sum is not clipped and the ratio
// of 2 can be measured.
constexpr float kToneAmplitude = 0.3f;

class SoundWave : public ::testing::Test {
 protected:
  // The library reads its configuration once per process, before the first device.
  static void SetUpTestSuite() {
    // The folder is shared by the suite and deleted only after the last test, because it holds the
    // tones, the recording and each test's store.
    folder_ = new TempFolder("menu_wave");
    waveFile_ = useWaveDriver(folder_->path());
    for (const char* name : {"sounds/click_a.wav", "sounds/click_b.wav"})
      writeTone(folder_->path(), name, {.seconds = kToneSeconds, .amplitude = kToneAmplitude});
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
    // Without a device the log says so; stopping here gives a clear cause in place of an empty
    // recording.
    ASSERT_FALSE(rt_->log().contains("runs silent"));
    // A store file named after the test keeps one test's stored volume from reaching another.
    store_ = &rt_->provide(Store::open(folder_->path() / (std::string(testName()) + ".db"), [](const std::string&) {}));
  }

  static const char* testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  SoundManager& manager(const std::vector<std::string>& buttonClips) {
    Scene& scene = rt_->newScene("Menu");
    scene.beginBatch();
    scene.createObject("Camera").addComponent<AudioListener>();
    Object& o = scene.createObject("Sound Manager");
    o.addComponent<AudioSource>()->playOnAwake = false;
    auto* m = o.addComponent<SoundManager>();
    // Every clip gets the same name, so one PlaySound call starts them all.
    for (const std::string& path : buttonClips) m->additionalGameSounds.push_back({"Button", rt_->assets().load<AudioClip>(path)});
    scene.endBatch();
    return *m;
  }

  // Lets frames run for a while of real time.
  void runFor(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      // Each pass advances the game by a fixed 1/60 s, while the loop's length follows the real
      // clock that the recording depends on.
      rt_->frame(1.f / 60.f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // This destroys the runtime along with its scene, so it has to be the last step: a manager
  // reference taken earlier is no longer valid.
  std::vector<Burst> bursts() {
    rt_.reset();  // closing the device completes the file
    return findBursts(readRecording(waveFile_));
  }

  static inline TempFolder* folder_ = nullptr;
  static inline std::filesystem::path waveFile_;
  std::optional<Runtime> rt_;
  Store* store_ = nullptr;
};

TEST_F(SoundWave, AFreshInstallIsHeardAtTheVolumeTheSliderShowsAndAStoredOneAfterSetVolume) {
  SoundManager& m = manager({"sounds/click_a.wav"});
  runFor(0.1);
  auto click = [&] {
    m.PlaySound("Button", true);
    // The 0.2 s beyond the tone leaves silence between clicks, so each one is found as its own
    // burst.
    runFor(kToneSeconds + 0.2);
  };
  click();  // nothing stored yet
  for (float stored : {1.0f, 0.25f}) {  // what the slider shows on a fresh install, then a lower choice
    store_->setFloat("MasterVolume", stored);
    m.SetVolume();
    click();
  }
  auto heard = bursts();
  ASSERT_EQ(heard.size(), 3u);
  // The second click at a stored 1 is the yardstick for both ratios: the first click must match
  // it, and the third must have a quarter of its peak.
  EXPECT_NEAR(heard[0].peak[0] / heard[1].peak[0], 1.0f, 0.03f) << "a fresh install plays at the slider's 1";
  EXPECT_NEAR(heard[2].peak[0] / heard[1].peak[0], 0.25f, 0.03f);
}

TEST_F(SoundWave, TwoEntriesOfOneNameSoundTogether) {
  SoundManager& m = manager({"sounds/click_a.wav", "sounds/click_b.wav"});
  runFor(0.1);
  m.PlaySound("Button", true);
  runFor(kToneSeconds + 0.2);
  // With the second entry gone, the same call plays one clip and gives the level to compare with.
  m.additionalGameSounds.pop_back();
  m.PlaySound("Button", true);
  runFor(kToneSeconds + 0.2);
  auto heard = bursts();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NEAR(heard[0].peak[0] / heard[1].peak[0], 2.0f, 0.15f) << "both clips in one burst, twice as loud";
  // Clips played one after the other would last about 0.5 s; 0.25 s shows that they overlap.
  EXPECT_NEAR(heard[0].duration, kToneSeconds, 0.03);
}

}  // namespace
}  // namespace tf::test
