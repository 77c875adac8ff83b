// No output device: the game goes on silent on the null backend and says so. The
// device library reads its driver list once per process, and no other test of this
// program opens a device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/audio/NullAudioFixture.h"

namespace tf::test {
namespace {

TEST(DeviceFallback, WithoutADeviceTheGameRunsSilentAndKeepsTime) {
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  TempFolder folder("fallback");
  writeTone(folder.path(), "sounds/one.wav", {.seconds = 1.0f, .frequency = 8000});
  Runtime rt;
  rt.log().setEcho(false);
  useContentFolder(rt, folder.path());
  installAudio(rt, AudioBackendKind::OpenAl);
  EXPECT_TRUE(rt.log().contains("Audio: no audio output device could be opened; the game runs silent"));

  Scene& scene = rt.newScene();
  auto* s = scene.createObject("Music").addComponent<AudioSource>();
  s->clip = rt.assets().load<AudioClip>("sounds/one.wav");
  EXPECT_NEAR(s->clip->length(), 1.f, 0.001f);
  s->Play();
  for (int i = 0; i < 30; ++i) rt.frame(1.f / 60.f);
  EXPECT_TRUE(s->isPlaying());
  for (int i = 0; i < 32; ++i) rt.frame(1.f / 60.f);
  EXPECT_FALSE(s->isPlaying());
}

}  // namespace
}  // namespace tf::test
