// Revive through the level controller: respawn at the checkpoint, or keep the wreck when
// the level has nowhere to respawn.
#include <gtest/gtest.h>

#include "levelplay/Checkpoint.h"
#include "levelplay/GameManager.h"
#include "platform/content/Template.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

struct Level {
  BikeWorld w;
  GameManager* gm;

  explicit Level(bool withCheckpoint) {
    w.buildTrack({.wall = true});
    Object& start = w.scene().createObject("StartPoint");
    Object& controller = w.scene().createObject("GameManager");
    gm = controller.addComponent<GameManager>();
    gm->StartPoint = start;
    gm->Bikes.push_back(w.runtime().assets().load<Template>("templates/bikes/Scrambler"));
    if (withCheckpoint) w.scene().createObject("Checkpoint").addComponent<Checkpoint>();
    w.ride(GameManager::kStartDelay + 0.1f);  // the bike takes no input before GO
  }
  Motorcycle_Controller* bikeInPlay() {
    Object* root = gm->Player.get();
    return root ? root->getComponent<Motorcycle_Controller>() : nullptr;
  }
  void crashIntoTheWall() {
    w.hold(Key::Up, true);
    for (float t = 0; t < 6 && !Motorcycle_Controller::crashed; t += 1.f / 60) w.ride(1.f / 60);
    w.hold(Key::Up, false);
  }
  // Crashes the bike in play into the wall and accepts the revive; returns the crashed bike.
  ObjectRef crashAndRevive(Motorcycle_Controller*& crashed) {
    crashed = bikeInPlay();
    EXPECT_NE(crashed, nullptr);
    if (!crashed) return {};
    crashIntoTheWall();
    EXPECT_TRUE(Motorcycle_Controller::crashed);
    ObjectRef wreck = crashed->object();
    crashed->ResetPlayer();
    w.ride(0.1f);
    return wreck;
  }
};

TEST(Revive, RespawnsAFreshBikeAtTheCheckpointAndRemovesTheWreck) {
  Level level(true);
  Motorcycle_Controller* first = nullptr;
  ObjectRef wreck = level.crashAndRevive(first);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(wreck);
  Motorcycle_Controller* second = level.bikeInPlay();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(Motorcycle_Controller::crashed);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  EXPECT_EQ(Motorcycle_Controller::instance.get(), second);
  EXPECT_NEAR(second->body->position().x, 0, 0.3f);
  EXPECT_TRUE(second->hips) << "the new bike's rider is held again";
}

TEST(Revive, WithNowhereToRespawnTheWreckStays) {
  Level level(false);
  Motorcycle_Controller* first = nullptr;
  ObjectRef wreck = level.crashAndRevive(first);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(wreck) << "the level would be left with no bike at all";
  EXPECT_EQ(level.bikeInPlay(), first);
}

// The bike reaches its level controller afresh at each report, so once the controller is
// gone it rides on as on a bare track: nothing is offered and a reset just removes it.
TEST(Revive, WithTheLevelControllerGoneTheBikeRidesOnAsOnABareTrack) {
  Level level(true);
  Motorcycle_Controller* bike = level.bikeInPlay();
  ASSERT_NE(bike, nullptr);
  level.w.scene().destroy(level.gm->object());
  level.gm = nullptr;
  level.w.ride(0.1f);
  level.crashIntoTheWall();
  ASSERT_TRUE(Motorcycle_Controller::crashed);
  ObjectRef wreck = bike->object();
  bike->ResetPlayer();
  level.w.ride(0.1f);
  EXPECT_FALSE(wreck);
  EXPECT_TRUE(level.w.scene().findAll<Motorcycle_Controller>().empty()) << "no bike respawned";
}

}  // namespace
}  // namespace tf::test
