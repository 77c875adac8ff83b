// The sound manager on voices that keep time silently and say which clip each started.
#include "platform/audio/AudioListener.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

// A sound manager is set up in a new scene with a given track list, play mode and start rule, and
// time is then simulated while the silent voices record the clips started. The tests compare that
// record with the expected order, and read volumes and blends from the sources themselves. The
// record carries over from one open() to the next unless it is cleared.
struct SoundManagerTest : MenuFixture {
  SoundManager* manager = nullptr;
  AudioSource* clicks = nullptr;

  void open(std::vector<Asset<AudioClip>> music, PlayMode mode = PlayMode::Order,
            MusicStart start = MusicStart::Immediate) {
    scene = &rt.newScene("Sounds");
    scene->beginBatch();
    Object& o = object("Sound Manager");
    clicks = o.addComponent<AudioSource>();
    // Otherwise the click source could start by itself and add to the record.
    clicks->playOnAwake = false;
    manager = o.addComponent<SoundManager>();
    manager->backgroundMusic = std::move(music);
    manager->playMode = mode;
    manager->musicStart = start;
    scene->endBatch();
    frames(1);
  }
  // The music clips in the order the music source started them.
  std::vector<int> tracksPlayed() const {
    std::vector<int> out;
    // Clips are matched by identity against the current list, so clicks and the tracks of an
    // earlier open() drop out.
    for (const AudioClip* c : heard->started)
      for (size_t i = 0; i < manager->backgroundMusic.size(); ++i)
        if (manager->backgroundMusic[i].get() == c) out.push_back(static_cast<int>(i));
    return out;
  }
};

TEST_F(SoundManagerTest, WithoutAStoredVolumeTheDefaultIsAppliedAndTheStoredOneLater) {
  open({});
  EXPECT_FLOAT_EQ(AudioListener::volume(rt), 1.0f) << "the same default the settings slider shows";
  store->setFloat("MasterVolume", 0.6f);
  // A changed key is picked up by this call; the device's gain follows with the next frame.
  manager->SetVolume();
  EXPECT_FLOAT_EQ(AudioListener::volume(rt), 0.6f);
  frames(1);
  EXPECT_FLOAT_EQ(heard->listenerGain, 0.6f) << "the device's master gain follows";
}

TEST_F(SoundManagerTest, EveryTableEntryOfTheNameSoundsAndOthersNone) {
  open({});
  Asset<AudioClip> second = clip("button2", 0.2f);
  // Two entries share the exact name and must both sound; "button" differs only in case and must
  // not.
  manager->additionalGameSounds = {{"Button", buttonClip}, {"Back", backClip}, {"Button", second}, {"button", backClip}};
  manager->PlaySound("Button", true);
  EXPECT_EQ(heard->count(buttonClip.get()), 1);
  EXPECT_EQ(heard->count(second.get()), 1);
  EXPECT_EQ(heard->count(backClip.get()), 0) << "names are compared exactly";
  EXPECT_FLOAT_EQ(clicks->spatialBlend, 0);
  heard->forget();
  manager->PlaySound("Missing", false);
  EXPECT_TRUE(heard->started.size() == 2u);
  // The flag sets the blend even when no entry matches: true gives 0, false gives 1.
  EXPECT_FLOAT_EQ(clicks->spatialBlend, 1);
}

TEST_F(SoundManagerTest, ASingleTrackLoopsAndNeverChanges) {
  open({clip("only", 1)});
  ASSERT_NE(manager->music(), nullptr);
  EXPECT_TRUE(manager->music()->loop);
  // Five seconds cover the one-second clip five times, yet looping counts as a single start.
  simulate(5);
  EXPECT_TRUE(manager->music()->isPlaying());
  EXPECT_EQ(tracksPlayed(), std::vector<int>{0});
}

TEST_F(SoundManagerTest, TwoTracksInRandomModeStrictlyAlternate) {
  open({clip("a", 0.5f), clip("b", 0.5f)}, PlayMode::Random);
  EXPECT_FALSE(manager->music()->loop);
  // Half-second tracks give about 12 starts in 6 s, so asking for 10 leaves room for the gaps
  // between them.
  simulate(6);
  std::vector<int> played = tracksPlayed();
  ASSERT_GE(played.size(), 10u);
  for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "at " << i;
}

TEST_F(SoundManagerTest, OrderModeAdvancesItsOwnCounterWhateverWasStartedFromOutside) {
  open({clip("a", 0.5f), clip("b", 0.5f), clip("c", 0.5f)});
  // Starts fall at about 0, 0.5, 1, 1.5 and 2 s, so the fifth track is playing at 2.4 s and the
  // list has wrapped once.
  simulate(2.4f);
  EXPECT_EQ(tracksPlayed(), (std::vector<int>{0, 1, 2, 0, 1}));

  heard->started.clear();
  open({clip("a", 0.5f), clip("b", 0.5f), clip("c", 0.5f)});
  // The manager's counter stays at 0 through this call. When track 1 ends, the counter moves from
  // 0 to 1 and the same track starts again, where counting on from the track heard would give 2.
  manager->PlayMusicTrack(1);  // the menu starts the shop's track
  simulate(0.6f);
  EXPECT_EQ(tracksPlayed(), (std::vector<int>{0, 1, 1}));
}

TEST_F(SoundManagerTest, TheMusicVolumeIsReappliedEveryFrame) {
  open({clip("a", 10)});
  EXPECT_FLOAT_EQ(manager->music()->volume, 0.25f);
  // Only the manager's field is changed; the source takes it over in the next frame.
  manager->musicVolume = 0.5f;
  frames(1);
  EXPECT_FLOAT_EQ(manager->music()->volume, 0.5f);
}

TEST_F(SoundManagerTest, NoMusicWithoutTracksOrBeforeItIsStarted) {
  open({});
  // The music object is made when music first starts, so its absence shows that nothing has
  // started.
  EXPECT_EQ(scene->find("Background Music"), nullptr);
  open({clip("a", 10)}, PlayMode::Order, MusicStart::BeforeCountdown);
  simulate(1);
  EXPECT_EQ(scene->find("Background Music"), nullptr);
  manager->StartMusic();
  EXPECT_NE(scene->find("Background Music"), nullptr);
  manager->PlayMusicTrack(5);  // outside the list: said and ignored
  EXPECT_TRUE(logged("SoundManager: no music track 5"));
  // The refused index leaves the current track as it was.
  EXPECT_EQ(manager->currentTrack(), 0);
}

TEST_F(SoundManagerTest, AClipPlayedAtAPointGoesWithItsTemporarySource) {
  open({});
  manager->PlayClip(clip("hit", 0.5f), Vec3(3, 0, 1), 0.7f, 4);
  Object* shot = scene->find("One shot audio");
  ASSERT_NE(shot, nullptr);
  auto* source = shot->getComponent<AudioSource>();
  EXPECT_FLOAT_EQ(source->volume, 0.7f);
  EXPECT_FLOAT_EQ(source->minDistance, 4);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1);
  EXPECT_EQ(shot->transform().position(), Vec3(3, 0, 1));
  // The clip lasts 0.5 s, and the extra 0.2 s gives the temporary object time to be removed.
  simulate(0.7f);
  EXPECT_EQ(scene->find("One shot audio"), nullptr);
}

}  // namespace
}  // namespace tf
