#pragma once
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Install.h"
#include "platform/core/Runtime.h"
#include "tests/audio/SoundFiles.h"

namespace tf::test {

// A headless runtime on the null backend with a content folder of tones:
// sounds/one.wav (1 s) and sounds/long.wav (10 s).
class NullAudioFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.f / 60.f;

  NullAudioFixture() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  void SetUp() override {
    rt.log().setEcho(false);
    useContentFolder(rt, folder_.path());
    writeTone(folder_.path(), "sounds/one.wav", {.seconds = 1.0f, .frequency = 8000});
    writeTone(folder_.path(), "sounds/long.wav", {.seconds = 10.0f, .frequency = 8000});
    installAudio(rt, AudioBackendKind::Null);
    scene = &rt.newScene("Audio");
  }

  Asset<AudioClip> clip(const std::string& path) { return rt.assets().load<AudioClip>(path); }

  // A source that has woken with its clip set, as one loaded from content would.
  AudioSource& source(const std::string& name, const std::string& clipPath, bool playOnAwake = false) {
    scene->beginBatch();
    auto& o = scene->createObject(name);
    auto* s = o.addComponent<AudioSource>();
    s->clip = clip(clipPath);
    s->playOnAwake = playOnAwake;
    scene->endBatch();
    return *s;
  }

  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) rt.frame(kDt);
  }
  // Seconds of frames until the source stops playing; `limit` when it never does.
  float secondsUntilSilent(const AudioSource& s, float limit) {
    float t = 0;
    while (s.isPlaying() && t < limit) {
      rt.frame(kDt);
      t += kDt;
    }
    return t;
  }

  Audio& audio() { return *rt.service<Audio>(); }

  TempFolder folder_;
  Runtime rt;
  Scene* scene = nullptr;
};

}  // namespace tf::test
