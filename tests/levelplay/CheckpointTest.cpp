// Taking checkpoints: the marker, the tag test and the respawn point.
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct CheckpointTest : LevelFixture {
  Asset<ui::Sprite> tick = Asset<ui::Sprite>(std::make_shared<ui::Sprite>(), "sprites/tick.png");
  Object* cp1 = nullptr;
  Checkpoint* checkpoint = nullptr;
  ui::Image* marker = nullptr;
  Animator* flag = nullptr;

  void SetUp() override {
    LevelFixture::SetUp();
    store->setInt("Tutorial", 1);
    buildLevel();
    gm->PickImage = tick;
    gm->CheckPointSound = clip("checkpoint", 1);
    cp1 = &checkpointAt("CP1", Vec3(40, 3, 0));
    checkpoint = cp1->getComponent<Checkpoint>();
    marker = level->createObject("Marker").addComponent<ui::Image>();
    checkpoint->CheckPointImage = marker;
    flag = cp1->addComponent<Animator>();
    // The flag's animator starts disabled so that a test can see the checkpoint enable it.
    flag->setEnabled(false);
    checkpoint->Anim = flag;
    // The image, sound, marker and animator are wired up before this frame, so the checkpoint runs
    // with all of them in place.
    rt.frame(kFrame);
  }
};

TEST_F(CheckpointTest, EachCheckpointStartsFromTheLevelsSettings) {
  EXPECT_EQ(checkpoint->PickImage, tick);
  EXPECT_EQ(Checkpoint::lastPoint.get(), gm->StartPoint.get());
  EXPECT_EQ(Checkpoint::respawnTemplate(), gm->Bikes[0]);
  EXPECT_EQ(checkpoint->motorcycleMould, gm->Bikes[0]);
}

// The cases share one level, so the player's must come last: taking the checkpoint moves the
// respawn point, enables the flag and starts the sound, and those stay changed.
TEST_F(CheckpointTest, OnlyAPlayerColliderTakesItButAnyMarksIt) {
  struct Case {
    const char* tag;
    bool taken;
  } cases[] = {{"Untagged", false}, {"Bike", false}, {"Player", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Cleared for each case, so the tick has to come from this contact and not from the one
    // before.
    marker->sprite = {};
    checkpoint->onTriggerEnter(toucher(c.tag));
    EXPECT_EQ(marker->sprite, tick);
    EXPECT_EQ(Checkpoint::lastPoint.get() == cp1, c.taken);
    EXPECT_EQ(flag->enabled(), c.taken);
    EXPECT_EQ(gm->ExtraAudioSource->isPlaying(), c.taken);
  }
}

TEST_F(CheckpointTest, PassingTheSameCheckpointAgainOnlyMarksIt) {
  Collider& rider = toucher("Player");
  checkpoint->onTriggerEnter(rider);
  simulate(1.5f);  // the checkpoint sound is over
  ASSERT_FALSE(gm->ExtraAudioSource->isPlaying());
  marker->sprite = {};
  // A score that differs from the one at the first pass: if the second pass took the checkpoint
  // again, the tally checked below could change from 0.
  Motorcycle_Controller::score = 300;
  checkpoint->onTriggerEnter(rider);
  EXPECT_EQ(marker->sprite, tick);
  EXPECT_FALSE(gm->ExtraAudioSource->isPlaying());
  EXPECT_EQ(Checkpoint::flipTallyAtLastPoint(), 0);
}

TEST_F(CheckpointTest, ACheckpointOfAnUnloadedLevelIsNoRespawnPoint) {
  checkpoint->onTriggerEnter(toucher("Player"));
  ASSERT_EQ(Checkpoint::lastPoint.get(), cp1);
  // lastPoint is static and outlives the level, so the new run must bring it back to its own start
  // point.
  buildLevel();  // the next level run
  rt.frame(kFrame);
  EXPECT_EQ(Checkpoint::lastPoint.get(), gm->StartPoint.get());
}

TEST_F(CheckpointTest, ACheckpointWithItsOwnBikeKeepsIt) {
  Asset<Template> own = bikeTemplate("Own");
  Object& cp = checkpointAt("Own", Vec3(60, 3, 0));
  // Set before the frame that starts the checkpoint, so its own bike is there when the level's
  // default would be filled in.
  cp.getComponent<Checkpoint>()->motorcycleMould = own;
  rt.frame(kFrame);
  EXPECT_EQ(Checkpoint::respawnTemplate(), own);
}

}  // namespace
}  // namespace tf
