/*
 * Drives a lightning source through a small test world and reads its audio sources back. Strikes
 * are started through the source's own methods, then frames are run so that its tick can set
 * volume, pitch and playback. The stream loops belong to continuous strikes, while the source's
 * single player serves one-off strikes. Two tests skip the strike and call the sound component
 * directly, so they need neither a target nor a frame.
 */
#include <gtest/gtest.h>

#include "tests/lightning/LightningWorld.h"

namespace tf::test {
namespace {

using Presets = X_LB_LightningSource::Presets;

// A continuous strike mixes its two stream loops by the branch amount and pitches them
// by the flickering strength, at every tick.
TEST(LightningSounds, StreamMixAndPitchFollowThePreset) {
  struct Case {
    const char* preset;
    float high, low, pitch;
  };
  // The two volumes add up to one in each row, so a change to one loop's share must show in the
  // other's.
  const Case cases[] = {
      {"cartoonEnergyStream", 0.2f, 0.8f, 0.85f},
      {"cartoonImpactBolt", 0.2f, 0.8f, 0.85f},
      {"cartoonFeralBolt", 1.f, 0.f, 0.9f},
      {"realisticLightning", 0.6f, 0.4f, 0.87f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    LightningWorld w;
    w.point("T", {0, -30, 0});
    X_LB_LightningSource& s = w.source({{"presets", c.preset}, {"targets", {"/T"}}, {"soundOn", true}});
    s.Strike();
    w.frames(2);
    const AudioSource& high = *s.sounds->soundStreamHigh;
    const AudioSource& low = *s.sounds->soundStreamLow;
    EXPECT_NEAR(high.volume, c.high, 1e-5f);
    EXPECT_NEAR(low.volume, c.low, 1e-5f);
    EXPECT_NEAR(high.pitch, c.pitch, 1e-5f);
    EXPECT_NEAR(low.pitch, c.pitch, 1e-5f);
    EXPECT_TRUE(high.isPlaying());
    EXPECT_TRUE(low.isPlaying());
  }
}

TEST(LightningSounds, HalfTheFullBranchAmountMixesBothStreamsEvenly) {
  LightningWorld w;
  X_LB_LightningSource& s = w.source();
  // No frame runs here: the call itself sets both volumes, and 25 gives 0.5 and 0.5.
  s.sounds->BalanceStreamSound(25);
  EXPECT_FLOAT_EQ(s.sounds->soundStreamHigh->volume, 0.5f);
  EXPECT_FLOAT_EQ(s.sounds->soundStreamLow->volume, 0.5f);
}

TEST(LightningSounds, AStrikeStartsAndItsEndStopsTheStreamsOnlyWithSoundOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    LightningWorld w;
    w.point("T", {0, -30, 0});
    X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"soundOn", soundOn}});
    s.Strike();
    w.frames(3);
    EXPECT_EQ(s.sounds->soundStreamHigh->isPlaying(), soundOn);
    EXPECT_EQ(s.sounds->soundStreamLow->isPlaying(), soundOn);
    // Strike is a toggle, so this second call ends the strike and the streams must fall silent.
    s.Strike();
    w.frames(2);
    EXPECT_FALSE(s.sounds->soundStreamHigh->isPlaying());
    EXPECT_FALSE(s.sounds->soundStreamLow->isPlaying());
  }
}

TEST(LightningSounds, SingleStrikesPlayTheImpactOrAFlickerAtAPitchNearOne) {
  LightningWorld w;
  w.point("T", {0, -30, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"soundOn", true}});
  AudioSource& player = *s.sound;
  s.StrikeOnce();
  EXPECT_EQ(player.clip, s.sounds->soundImpact);
  EXPECT_TRUE(player.isPlaying());
  for (int i = 0; i < 20; ++i) {
    // Ten frames are about 0.17 s, longer than the 0.1 s a single strike lasts, so each pass
    // starts from an ended strike.
    w.frames(10);
    s.strikeRandomly = true;
    s.StrikeOnce();
    const auto& flickers = s.sounds->soundsFlicker;
    EXPECT_NE(std::find(flickers.begin(), flickers.end(), player.clip), flickers.end());
    EXPECT_GE(player.pitch, 0.8f);
    EXPECT_LE(player.pitch, 1.2f);
  }
}

TEST(LightningSounds, NoFlickersToPickFromPlaysNothing) {
  LightningWorld w;
  X_LB_LightningSource& s = w.source();
  AudioSource& player = *s.sound;
  // A pitch set beforehand shows whether the empty list is caught before a pitch is drawn.
  player.pitch = 1.1f;
  s.sounds->PlayRandomSound({});
  EXPECT_FALSE(player.clip);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.pitch, 1.1f);
}

}  // namespace
}  // namespace tf::test
