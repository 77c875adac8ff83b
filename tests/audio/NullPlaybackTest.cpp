/*
 * Drives audio sources on the null backend and checks when their sounds start, pause, wrap and
 * end. Sources come from the fixture already awake with a clip, and time moves only when a test
 * steps frames of kDt, so seconds of sound take no real waiting. After stepping, tests compare
 * isPlaying, playbackTime or the number of busy voices, and the last of these also reveals
 * one-shots, which isPlaying ignores. Durations are compared within two frames because time
 * advances in whole steps.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioListener.h"
#include "platform/audio/PlayClipAtPoint.h"
#include "tests/audio/NullAudioFixture.h"

namespace tf::test {
namespace {

using NullPlayback = NullAudioFixture;

TEST_F(NullPlayback, ClipPlaysForItsLengthOverPitch) {
  const float forever = std::numeric_limits<float>::infinity();
  struct Case {
    float pitch;
    bool loop;
    float timeScale;
    float expectedSeconds;
  } cases[] = {
      {1, false, 1, 1.0f},
      {2, false, 1, 0.5f},
      {0.5f, false, 1, 2.0f},
      {1, true, 1, forever},
      // A device plays in real time, so a slowed game does not slow its sounds.
      {1, false, 0.1f, 1.0f},
  };
  // The cases share one runtime, so the time scale is set on every pass and cannot carry over from
  // the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch) + (c.loop ? " looping" : "") + " time scale " +
                 std::to_string(c.timeScale));
    rt.time().timeScale = c.timeScale;
    AudioSource& s = source("Music", "sounds/one.wav");
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    ASSERT_TRUE(s.isPlaying());
    // The limit of 8 s is four times the longest finite case. The helper leaves its loop only on
    // silence or once its time reaches the limit, so a looping source yields at least 8. Pitch 2
    // should yield 1 / 2 = 0.5 s, about 30 frames.
    float played = secondsUntilSilent(s, 8);
    if (c.expectedSeconds == forever)
      EXPECT_GE(played, 8.f);
    else
      EXPECT_NEAR(played, c.expectedSeconds, 2 * kDt);
    // Ends the looping case, which would otherwise hold its voice while later cases run.
    s.Stop();
  }
}

TEST_F(NullPlayback, LoopingClipWrapsItsTime) {
  AudioSource& s = source("Engine", "sounds/one.wav");
  s.loop = true;
  s.Play();
  // After 2.5 s the one-second clip has wrapped twice, leaving a position of 0.5 s.
  run(2.5f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.playbackTime(), 0.5f, 2 * kDt);
}

TEST_F(NullPlayback, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource& s = source("Music", "sounds/one.wav");
  s.Play();
  run(0.5f);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // The wait is longer than the half second left in the clip, so a pause that let time run on
  // would show in the position.
  run(3);
  EXPECT_NEAR(s.playbackTime(), 0.5f, 2 * kDt);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(secondsUntilSilent(s, 5), 0.5f, 2 * kDt);
}

TEST_F(NullPlayback, StopEndsAtOnceAndPlayStartsOver) {
  AudioSource& s = source("Music", "sounds/one.wav");
  s.Play();
  run(0.75f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.playbackTime(), 0.f);
  // Two ways of starting over are covered: Play after Stop, and a second Play half a second into a
  // sounding clip. The second must return to 0 and leave the whole second to play.
  s.Play();
  run(0.5f);
  s.Play();
  EXPECT_NEAR(s.playbackTime(), 0.f, 1e-6f);
  EXPECT_NEAR(secondsUntilSilent(s, 5), 1.0f, 2 * kDt);
}

TEST_F(NullPlayback, SettingTheTimeSkipsAhead) {
  AudioSource& s = source("Music", "sounds/one.wav");
  s.Play();
  s.setPlaybackTime(0.75f);
  EXPECT_NEAR(secondsUntilSilent(s, 5), 0.25f, 2 * kDt);
}

TEST_F(NullPlayback, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "play on awake" : "waits for Play");
    // The ten-second clip cannot run out here. No frame runs between the switches and the checks,
    // so each change has to show at once.
    AudioSource& s = source("Crowd", "sounds/long.wav", playOnAwake);
    EXPECT_EQ(s.isPlaying(), playOnAwake);
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.object().setActive(true);
    EXPECT_EQ(s.isPlaying(), playOnAwake);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    EXPECT_EQ(s.isPlaying(), playOnAwake);
  }
}

TEST_F(NullPlayback, SwitchedOffSourceDoesNotPlay) {
  AudioSource& hidden = source("Hidden", "sounds/one.wav");
  hidden.object().setActive(false);
  AudioSource& disabled = source("Disabled", "sounds/one.wav");
  disabled.setEnabled(false);
  for (AudioSource* s : {&hidden, &disabled}) {
    s->Play();
    s->PlayOneShot(clip("sounds/one.wav"));
    EXPECT_FALSE(s->isPlaying()) << s->object().name();
  }
  // The voice count is needed as well, since isPlaying would stay false even if a one-shot had
  // started.
  EXPECT_EQ(audio().busyVoiceCount(), 0);
}

TEST_F(NullPlayback, OneShotsOverlapWithoutTouchingTheClip) {
  AudioSource& s = source("Menu", "sounds/long.wav");
  auto click = clip("sounds/one.wav");
  s.PlayOneShot(click);
  // The first one-shot lasts from 0 to 1 s and the second from 0.5 to 1.5 s. At 1.1 s only the
  // second is left; Play then adds the clip, and at 1.6 s the clip is alone.
  run(0.5f);
  s.PlayOneShot(click, 0.5f);
  EXPECT_EQ(audio().busyVoiceCount(), 2);
  EXPECT_FALSE(s.isPlaying()) << "one-shots are not the source's clip";
  run(0.6f);
  EXPECT_EQ(audio().busyVoiceCount(), 1) << "the first one-shot ended, the second still sounds";
  s.Play();
  EXPECT_EQ(audio().busyVoiceCount(), 2);
  run(0.5f);
  EXPECT_EQ(audio().busyVoiceCount(), 1);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(NullPlayback, StopSilencesOneShotsToo) {
  AudioSource& s = source("Menu", "sounds/long.wav");
  s.Play();
  s.PlayOneShot(clip("sounds/one.wav"));
  s.Stop();
  EXPECT_EQ(audio().busyVoiceCount(), 0);
}

TEST_F(NullPlayback, SoundsEndWithTheirSource) {
  struct Case {
    const char* what;
    void (*end)(Scene&, AudioSource&);
  } cases[] = {
      {"object destroyed", [](Scene& s, AudioSource& a) { s.destroy(a.object()); }},
      {"component destroyed", [](Scene& s, AudioSource& a) { s.destroy(a); }},
      {"object deactivated", [](Scene&, AudioSource& a) { a.object().setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource& s = source("Horn", "sounds/long.wav");
    s.Play();
    // Both sounds last ten seconds, so one frame later they can only be gone because their source
    // ended.
    s.PlayOneShot(clip("sounds/long.wav"));
    c.end(*scene, s);
    rt.frame(kDt);
    EXPECT_EQ(audio().busyVoiceCount(), 0);
  }
}

TEST_F(NullPlayback, LoadingAnotherSceneSilencesTheLastOne) {
  source("Music", "sounds/long.wav").Play();
  rt.newScene("Next");
  // No frame runs after the new scene is made, so the change of scene itself has to free the
  // voice.
  EXPECT_EQ(audio().busyVoiceCount(), 0);
}

TEST_F(NullPlayback, ClipAtAPointPlaysFromATemporaryObjectThatGoesAway) {
  Object* o = playClipAtPoint(rt, clip("sounds/one.wav"), Vec3(3, 1, -2), 0.7f);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->name(), "One shot audio");
  EXPECT_EQ(o->transform().position(), Vec3(3, 1, -2));
  auto* s = o->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->spatialBlend, 1.f);
  EXPECT_EQ(s->volume, 0.7f);
  EXPECT_TRUE(s->isPlaying());
  // The checks stand on either side of the clip's end at 1 s: the object is still there at 0.9 s
  // and gone at 1.1 s.
  run(0.9f);
  EXPECT_NE(scene->find("One shot audio"), nullptr);
  run(0.2f);
  EXPECT_EQ(scene->find("One shot audio"), nullptr);
  EXPECT_EQ(scene->objectCount(), 0u);
  EXPECT_EQ(audio().busyVoiceCount(), 0);
}

TEST_F(NullPlayback, ListenerVolumeIsNeverNegative) {
  EXPECT_EQ(AudioListener::volume(rt), 1.f);
  struct Case {
    float set, read;
  } cases[] = {{0.25f, 0.25f}, {0.6f, 0.6f}, {0, 0}, {-1, 0}, {1, 1}};
  for (auto c : cases) {
    AudioListener::setVolume(rt, c.set);
    EXPECT_EQ(AudioListener::volume(rt), c.read) << "set " << c.set;
  }
}

TEST_F(NullPlayback, SourceWithoutAClipStaysQuiet) {
  // Built by hand because the fixture's source() sets a clip. The batch is closed before Play, as
  // it is there.
  scene->beginBatch();
  auto* s = scene->createObject("Empty").addComponent<AudioSource>();
  scene->endBatch();
  s->Play();
  s->PlayOneShot({});
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio().busyVoiceCount(), 0);
}

}  // namespace
}  // namespace tf::test
