// Crash, revive at the last checkpoint and the failure on the fourth crash.
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct ReviveTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    store->setInt("Tutorial", 1);
  }
  // What the rider's body trigger leaves behind when it hits the ground.
  void crash() {
    Motorcycle_Controller::crash = true;
    Motorcycle_Controller::crashed = true;
    Motorcycle_Controller::isControllable = false;
    rt.frame(kFrame);
  }
  void reviveAndRide() {
    gm->Revive();
    simulate(0.1f);
  }
};

TEST_F(ReviveTest, ACrashOffersTheReviveAndAcceptingItRespawnsAFreshBike) {
  buildLevel();
  simulate(4.5f);
  Object* first = gm->Player.get();
  crash();
  EXPECT_TRUE(shown(gm->ResetButton));
  EXPECT_FALSE(controls->activeSelf());

  reviveAndRide();
  EXPECT_FALSE(shown(gm->ResetButton));
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_EQ(GameManager::CountFail, 1);
  EXPECT_EQ(gm->LifeCount, 3);
  ASSERT_TRUE(gm->Player);
  EXPECT_NE(gm->Player.get(), first);
  EXPECT_EQ(Checkpoint::lastRespawn().get(), gm->Player.get());
  EXPECT_EQ(level->findAll<Motorcycle_Controller>().size(), 1u);  // the wreck is gone
  EXPECT_FALSE(Motorcycle_Controller::crashed);                   // the new bike's start cleared it
  EXPECT_EQ(follow->target.get(), gm->Playerpoint.get());
  EXPECT_EQ(gm->Playerpoint->transform().parent()->object().getComponent<Motorcycle_Controller>(),
            bikeInPlay());
}

TEST_F(ReviveTest, RespawnIsAtTheLastCheckpointTakenOrAtTheStartUprightEachTime) {
  struct Case {
    std::vector<std::string> taken;  // checkpoints passed, in order
    Vec3 expected;
  } cases[] = {
      {{}, Vec3(2, 1, 0)},
      {{"CP1"}, Vec3(40, 3, 0)},
      {{"CP1", "CP2"}, Vec3(80, 5, 0)},
      {{"CP1", "CP2", "CP1"}, Vec3(40, 3, 0)},  // an earlier one passed again takes over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken.size());
    Checkpoint::lastPoint = {};
    buildLevel();
    Object& cp1 = checkpointAt("CP1", Vec3(40, 3, 0));
    cp1.transform().setRotation(quatFromEuler(Vec3(0, 90, 30)));
    Object& cp2 = checkpointAt("CP2", Vec3(80, 5, 0));
    Collider& rider = toucher("Player");
    simulate(4.5f);
    for (const std::string& name : c.taken)
      (name == "CP1" ? cp1 : cp2).getComponent<Checkpoint>()->onTriggerEnter(rider);
    crash();
    reviveAndRide();
    ASSERT_TRUE(gm->Player);
    EXPECT_NEAR(glm::distance(gm->Player->transform().position(), c.expected), 0.f, 1e-4f);
    const Quat r = gm->Player->transform().rotation();
    EXPECT_NEAR(std::abs(r.w), 1.f, 1e-5f);
  }
}

TEST_F(ReviveTest, ThreeRevivesAreOfferedAndTheFourthCrashFails) {
  buildLevel();
  simulate(4.5f);
  for (int revive = 1; revive <= 3; ++revive) {
    crash();
    ASSERT_TRUE(shown(gm->ResetButton)) << revive;
    EXPECT_FALSE(shown(gm->FailPannel));
    reviveAndRide();
  }
  EXPECT_EQ(GameManager::CountFail, 3);
  crash();
  EXPECT_TRUE(shown(gm->FailPannel));
  EXPECT_FALSE(shown(gm->ResetButton));
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_EQ(GameManager::CountFail, 0);
  EXPECT_EQ(events->count(event("GamePlay_Fail")), 1);
  // The wreck keeps asking every frame; the failed run offers nothing more.
  simulate(2);
  EXPECT_FALSE(shown(gm->ResetButton));
  EXPECT_TRUE(shown(gm->FailPannel));
  EXPECT_EQ(events->count(event("GamePlay_Fail")), 1);
  gm->Revive();
  rt.frame(kFrame);
  EXPECT_EQ(level->findAll<Motorcycle_Controller>().size(), 1u);
}

TEST_F(ReviveTest, CrashesInOneLevelDoNotCountInTheNext) {
  GameManager::CountFail = 3;  // left by crashes in a level the player went Home from
  buildLevel();
  simulate(4.5f);
  crash();
  EXPECT_TRUE(shown(gm->ResetButton));
  EXPECT_FALSE(shown(gm->FailPannel));
}

TEST_F(ReviveTest, RespawnPutsBackTheFlipTallyOfTheLastCheckpoint) {
  Motorcycle_Controller::score = 500;  // kept from an earlier level
  buildLevel();
  Object& cp1 = checkpointAt("CP1", Vec3(40, 3, 0));
  Collider& rider = toucher("Player");
  simulate(4.5f);
  Motorcycle_Controller::score = 700;
  crash();
  reviveAndRide();
  EXPECT_EQ(Motorcycle_Controller::score, 500);  // back to the tally at the start point
  Motorcycle_Controller::score = 900;
  cp1.getComponent<Checkpoint>()->onTriggerEnter(rider);
  Motorcycle_Controller::score = 1200;
  crash();
  reviveAndRide();
  EXPECT_EQ(Motorcycle_Controller::score, 900);
}

}  // namespace
}  // namespace tf
