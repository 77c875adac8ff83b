// What the voices are told, watched through a backend that only records: volumes,
// pitches, positions and the listener's pose as they follow the scene frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Install.h"
#include "platform/audio/VoiceBackend.h"
#include "platform/core/Runtime.h"

namespace tf::test {
namespace {

// Stores the latest state and settings of each voice and makes no sound. Since advance does
// nothing, a started voice stays Playing until it is stopped or paused, however many frames a test
// steps.
class RecordingBackend final : public VoiceBackend {
 public:
  struct Voice {
    VoiceState state = VoiceState::Stopped;
    VoiceSettings settings;
  };
  // The size is fixed after construction, which keeps the pointers handed out by playing() valid.
  std::vector<Voice> voices = std::vector<Voice>(8);
  Vec3 listenerPosition{0, 0, 0};
  Quat listenerRotation{1, 0, 0, 0};
  // Starts at a value no test expects, so a gain of 1 can only have come through setListenerGain.
  float listenerGain = -1;

  int voiceCount() const override { return static_cast<int>(voices.size()); }
  bool playsSamples() const override { return false; }
  std::shared_ptr<const ClipBuffer> upload(const DecodedClip&) override { return nullptr; }
  // Replaces the whole entry, so nothing from an earlier sound in this slot survives, whereas
  // apply changes the settings and leaves the state alone.
  void start(int v, const AudioClip&, const VoiceSettings& s) override { voices[v] = {VoiceState::Playing, s}; }
  void apply(int v, const VoiceSettings& s) override { voices[v].settings = s; }
  void stop(int v) override { voices[v].state = VoiceState::Stopped; }
  void pause(int v) override { voices[v].state = VoiceState::Paused; }
  void resume(int v) override { voices[v].state = VoiceState::Playing; }
  VoiceState state(int v) const override { return voices[v].state; }
  float offset(int) const override { return 0; }
  void setOffset(int, float) override {}
  void setListener(const Vec3& p, const Quat& r) override {
    listenerPosition = p;
    listenerRotation = r;
  }
  void setListenerGain(float g) override { listenerGain = g; }
  void advance(float) override {}

  // Counts playing voices in slot order, from 0. The count drops only for a voice that is playing,
  // because && skips the decrement otherwise: with slots 0 and 3 playing, playing(1) gives slot 3.
  // Returns null when too few play. The pointer refers to the live slot, so later apply calls show
  // through it.
  const Voice* playing(int nth = 0) const {
    for (const Voice& v : voices)
      if (v.state == VoiceState::Playing && nth-- == 0) return &v;
    return nullptr;
  }
};

struct VoiceSettingsTest : ::testing::Test {
  Runtime rt;
  RecordingBackend* backend = nullptr;
  Scene* scene = nullptr;
  // The clip is built in memory, so these tests need neither a sound file nor a content folder.
  Asset<AudioClip> clip{std::make_shared<AudioClip>(1, 8000, 8000, nullptr), "sounds/one.wav"};

  void SetUp() override {
    rt.log().setEcho(false);
    auto b = std::make_unique<RecordingBackend>();
    // The raw pointer has to be taken before the move hands ownership to installAudio. The fixture
    // only observes the backend and must not delete it.
    backend = b.get();
    installAudio(rt, std::move(b));
    scene = &rt.newScene("Voices");
  }
  AudioSource& source(const Vec3& at = {0, 0, 0}) {
    auto& o = scene->createObject("Speaker");
    o.transform().setPosition(at);
    auto* s = o.addComponent<AudioSource>();
    s->clip = clip;
    return *s;
  }
};

TEST_F(VoiceSettingsTest, SourceFieldsReachTheVoiceOnTheNextFrame) {
  AudioSource& s = source({1, 2, 3});
  s.Play();
  const auto* v = backend->playing();
  ASSERT_NE(v, nullptr);
  // No frame has run yet, so the position must have been passed along when the voice started.
  EXPECT_EQ(v->settings.position, Vec3(1, 2, 3));

  struct Case {
    const char* what;
    void (*change)(AudioSource&);
    void (*check)(const VoiceSettings&);
  } cases[] = {
      {"volume", [](AudioSource& a) { a.volume = 0.4f; }, [](const VoiceSettings& v) { EXPECT_FLOAT_EQ(v.gain, 0.4f); }},
      {"volume above 1", [](AudioSource& a) { a.volume = 3; }, [](const VoiceSettings& v) { EXPECT_EQ(v.gain, 1.f); }},
      {"mute", [](AudioSource& a) { a.mute = true; }, [](const VoiceSettings& v) { EXPECT_EQ(v.gain, 0.f); }},
      {"pitch", [](AudioSource& a) { a.pitch = 1.5f; }, [](const VoiceSettings& v) { EXPECT_EQ(v.pitch, 1.5f); }},
      {"negative pitch", [](AudioSource& a) { a.pitch = -2; }, [](const VoiceSettings& v) { EXPECT_EQ(v.pitch, 0.f); }},
      {"loop", [](AudioSource& a) { a.loop = true; }, [](const VoiceSettings& v) { EXPECT_TRUE(v.loop); }},
      {"spatial blend", [](AudioSource& a) { a.spatialBlend = 0.5f; },
       [](const VoiceSettings& v) { EXPECT_EQ(v.spatialBlend, 0.5f); }},
      {"spatial blend above 1", [](AudioSource& a) { a.spatialBlend = 7; },
       [](const VoiceSettings& v) { EXPECT_EQ(v.spatialBlend, 1.f); }},
      {"distances", [](AudioSource& a) {
         a.minDistance = 3;
         a.maxDistance = 30;
       },
       [](const VoiceSettings& v) {
         EXPECT_EQ(v.minDistance, 3.f);
         EXPECT_EQ(v.maxDistance, 30.f);
       }},
      {"maximum below minimum", [](AudioSource& a) {
         // An inverted range is mended by raising the maximum: 5 and 2 arrive with a maximum of 5.
         a.minDistance = 5;
         a.maxDistance = 2;
       },
       [](const VoiceSettings& v) { EXPECT_EQ(v.maxDistance, 5.f); }},
      {"roll-off", [](AudioSource& a) { a.rolloffMode = AudioRolloffMode::Linear; },
       [](const VoiceSettings& v) { EXPECT_EQ(v.rolloff, AudioRolloffMode::Linear); }},
      {"moved", [](AudioSource& a) { a.transform().setPosition(Vec3(-4, 0, 9)); },
       [](const VoiceSettings& v) { EXPECT_EQ(v.position, Vec3(-4, 0, 9)); }},
  };
  // The cases build on one another, as one source is changed throughout and nothing is reset. Gain
  // cases have to come before "mute", which would hold the gain at 0 for any that followed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(s);
    rt.frame(1.f / 60.f);
    c.check(v->settings);
  }
}

TEST_F(VoiceSettingsTest, OneShotsFollowTheirSourceAtTheirOwnScale) {
  AudioSource& s = source();
  s.volume = 0.5f;
  s.loop = true;
  s.PlayOneShot(clip, 0.5f);
  const auto* v = backend->playing();
  ASSERT_NE(v, nullptr);
  // The source's volume and the one-shot's scale multiply: 0.5 * 0.5 = 0.25. When the volume rises
  // to 1 below, the scale is kept and the gain becomes 0.5.
  EXPECT_FLOAT_EQ(v->settings.gain, 0.25f);
  EXPECT_FALSE(v->settings.loop) << "a one-shot plays once even on a looping source";
  auto& parent = scene->createObject("Bike");
  s.transform().setParent(&parent.transform(), false);
  // Only the parent moves, so the voice must be given the source's world position rather than its
  // local one.
  parent.transform().setPosition(Vec3(10, 0, 0));
  s.volume = 1;
  rt.frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(v->settings.gain, 0.5f);
  EXPECT_EQ(v->settings.position, Vec3(10, 0, 0));
}

TEST_F(VoiceSettingsTest, TheLatestEnabledListenerHearsFromItsObject) {
  auto& menuCamera = scene->createObject("MenuCamera");
  menuCamera.transform().setPosition(Vec3(1, 0, 0));
  menuCamera.addComponent<AudioListener>();
  auto& shopCamera = scene->createObject("ShopCamera");
  shopCamera.transform().setPosition(Vec3(0, 5, 0));
  shopCamera.transform().setEulerAngles(Vec3(0, 90, 0));
  shopCamera.addComponent<AudioListener>();
  rt.frame(1.f / 60.f);
  EXPECT_EQ(backend->listenerPosition, Vec3(0, 5, 0));
  // Unit quaternions for the same rotation, with the same sign, have a dot product of 1. A
  // listener left at the identity would score about 0.707 against this 90 degree turn and fail.
  EXPECT_NEAR(glm::dot(backend->listenerRotation, shopCamera.transform().rotation()), 1.f, 1e-5f);

  shopCamera.setActive(false);
  rt.frame(1.f / 60.f);
  EXPECT_EQ(backend->listenerPosition, Vec3(1, 0, 0)) << "the other camera hears once the shop's is off";

  // Moves the listener that has just taken over, to show that its pose is followed afterwards and
  // not merely copied at the switch.
  menuCamera.transform().setPosition(Vec3(2, 0, -1));
  rt.frame(1.f / 60.f);
  EXPECT_EQ(backend->listenerPosition, Vec3(2, 0, -1));

  // Switching the shop's camera back on makes it the latest enabled listener again, so it takes
  // over from the menu's.
  shopCamera.setActive(true);
  rt.frame(1.f / 60.f);
  EXPECT_EQ(backend->listenerPosition, Vec3(0, 5, 0));
}

TEST_F(VoiceSettingsTest, ListenerVolumeIsTheDevicesMasterGain) {
  // Neither check steps a frame: the initial gain has arrived by the end of SetUp, and setVolume
  // reaches the backend directly.
  EXPECT_EQ(backend->listenerGain, 1.f);
  AudioListener::setVolume(rt, 0.25f);
  EXPECT_EQ(backend->listenerGain, 0.25f);
}

}  // namespace
}  // namespace tf::test
