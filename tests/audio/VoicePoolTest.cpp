/*
 * Fills the voice pool to its limit and checks who keeps a voice. One-shots give way to newer
 * ones, oldest first, while a source's own clip is never cut and a clip that finds no voice is
 * refused with a log line. The tests take the pool's size from the service, so they hold for other
 * sizes.
 */
#include <gtest/gtest.h>

#include "tests/audio/NullAudioFixture.h"

namespace tf::test {
namespace {

using VoicePool = NullAudioFixture;

TEST_F(VoicePool, ExhaustedPoolCutsTheOldestOneShot) {
  AudioSource& music = source("Music", "sounds/one.wav");
  music.loop = true;
  music.Play();
  AudioSource& fx = source("Impacts", "sounds/one.wav");
  // The oldest one-shot is the only long one: once it is cut, everything is over within
  // a second; had a newer one been cut instead, the long one would still sound.
  fx.PlayOneShot(clip("sounds/long.wav"));
  rt.frame(kDt);
  const int pool = audio().voiceCount();
  // Music and the long one-shot already hold two voices, so the last two of these requests must
  // cut older one-shots.
  for (int i = 0; i < pool; ++i) fx.PlayOneShot(clip("sounds/one.wav"));
  EXPECT_EQ(audio().busyVoiceCount(), pool);
  EXPECT_TRUE(music.isPlaying()) << "a one-shot never cuts a source's own clip";
  run(1.1f);
  EXPECT_EQ(audio().busyVoiceCount(), 1);
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(VoicePool, ClipThatFindsNoVoiceIsLoggedNotLost) {
  const int pool = audio().voiceCount();
  std::vector<AudioSource*> engines;
  for (int i = 0; i < pool; ++i) {
    engines.push_back(&source("Engine" + std::to_string(i), "sounds/one.wav"));
    engines.back()->loop = true;
    engines.back()->Play();
  }
  AudioSource& late = source("Late", "sounds/one.wav");
  late.Play();
  EXPECT_FALSE(late.isPlaying());
  EXPECT_TRUE(rt.log().contains("every voice is busy; /Late cannot play sounds/one.wav"));
  for (auto* e : engines) EXPECT_TRUE(e->isPlaying());
  // The refused clip is not queued: Play has to be called again once a voice is free.
  engines.front()->Stop();
  late.Play();
  EXPECT_TRUE(late.isPlaying()) << "a freed voice is taken at once";
}

TEST_F(VoicePool, FinishedVoicesReturnToThePool) {
  AudioSource& fx = source("Clicks", "sounds/one.wav");
  const int pool = audio().voiceCount();
  // Repeating the fill would expose voices lost in an earlier round.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < pool; ++i) fx.PlayOneShot(clip("sounds/one.wav"));
    EXPECT_EQ(audio().busyVoiceCount(), pool);
    run(1.1f);
    EXPECT_EQ(audio().busyVoiceCount(), 0);
  }
}

}  // namespace
}  // namespace tf::test
