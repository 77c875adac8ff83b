// Counts heap allocations while the audio service runs its frames.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "tests/audio/CountingNew.h"
#include "tests/audio/NullAudioFixture.h"

namespace tf::test {
namespace {

using FrameAllocation = NullAudioFixture;

TEST_F(FrameAllocation, AudioFramesAllocateNothing) {
  auto& camera = scene->createObject("Camera");
  camera.addComponent<AudioListener>();
  AudioSource& music = source("Music", "sounds/long.wav");
  music.loop = true;
  music.Play();
  AudioSource& fx = source("Impacts", "sounds/one.wav");
  fx.spatialBlend = 1;
  auto click = clip("sounds/one.wav");
  for (int i = 0; i < audio().voiceCount(); ++i) fx.PlayOneShot(click);

  // Two seconds of frames: sources and the listener move, one-shots end and their
  // voices go back to the pool, the music plays on.
  startCountingAllocations();
  for (int frame = 0; frame < 120; ++frame) {
    camera.transform().setPosition(Vec3(frame * 0.1f, 0, 0));
    fx.transform().setPosition(Vec3(0, 0, -frame * 0.1f));
    audio().update(kDt);
    (void)music.isPlaying();
  }
  EXPECT_EQ(stopCountingAllocations(), 0);
  EXPECT_EQ(audio().busyVoiceCount(), 1) << "the frames did run: the one-shots ended";
}

}  // namespace
}  // namespace tf::test
