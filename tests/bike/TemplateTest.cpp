// What the level code, the camera and the garage rely on in every bike template.
#include <gtest/gtest.h>

#include "bike/BodyTrigger.h"
#include "bike/SelectedBikeCharacter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

// The parameter is a template path, so each TEST_P body runs once per bike. The fixture keeps no
// state: every test builds its own BikeWorld and spawns into that, so one bike cannot leave
// objects behind for the next. A new bike template is covered by adding its path to the Values
// list below.
class BikeTemplate : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Bikes, BikeTemplate,
                         ::testing::Values("templates/bikes/Scrambler", "templates/bikes/Streetfire",
                                           "templates/bikes/Mudhog"));

TEST_P(BikeTemplate, RootCarriesNoSimulatedBody) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn(GetParam());
  EXPECT_EQ(bike.object().getComponent<RigidBody>(), nullptr);
  // One second of riding gives gravity and the wheels time to act. The root has to come out
  // exactly at the origin, with no tolerance, while the bodies below it are free to move.
  w.ride(1);
  // The progress bar measures from the root, so it must stay where the bike was made.
  EXPECT_EQ(bike.transform().position(), Vec3(0, 0, 0));
}

TEST_P(BikeTemplate, BikeBodiesOnTheMotorcycleLayerWithTheFrameTaggedPlayer) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn(GetParam());
  int motorcycle = Physics::nameToLayer(w.runtime(), "Motorcycle");
  for (const Ref<RigidBody>* b : {&bike.body, &bike.frontFork, &bike.rearFork, &bike.frontWheel, &bike.rearWheel}) {
    // This asserts instead of expecting because the next line dereferences the reference.
    ASSERT_TRUE(*b);
    EXPECT_EQ((*b)->object().layer(), motorcycle) << (*b)->object().path();
  }
  EXPECT_EQ(bike.body->object().tag(), "Player");
  // One "Player" collider, so a coin or a view volume reacts once to the bike.
  int tagged = 0;
  // The tag is read from each collider's own object. A collider on an untagged child therefore
  // does not count, even when an object above it is tagged "Player".
  for (Collider* c : bike.object().getComponentsInChildren<Collider>(true))
    if (c->object().compareTag("Player")) ++tagged;
  EXPECT_EQ(tagged, 1);
}

// Child indexes start at 0, so child(5) is the sixth and the parent needs more than five children.
// Inserting or reordering children before CrashView in a template breaks this.
TEST_P(BikeTemplate, WreckLookAtPointIsTheSixthChildOfBodyinnersParent) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn(GetParam());
  ASSERT_TRUE(bike.Bodyinner);
  Transform* parent = bike.Bodyinner->transform().parent();
  ASSERT_NE(parent, nullptr);
  ASSERT_GT(parent->childCount(), 5);
  EXPECT_EQ(parent->child(5)->object().name(), "CrashView");
  EXPECT_EQ(parent, &bike.body->transform()) << "the camera should watch the frame after a crash";
}

TEST_P(BikeTemplate, MotorSoundLoopsOnTheFrame) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn(GetParam());
  w.ride(0.1f);
  ASSERT_TRUE(bike.audioSource);
  EXPECT_EQ(&bike.audioSource->object(), &bike.body->object());
  EXPECT_TRUE(bike.audioSource->loop);
  EXPECT_EQ(bike.audioSource->clip.path(), "sounds/engine_loop.wav");
  EXPECT_TRUE(bike.audioSource->isPlaying());
}

TEST_P(BikeTemplate, EveryCharacterIsARagdollWithABodyTrigger) {
  BikeWorld w;
  Motorcycle_Controller& bike = w.spawn(GetParam());
  auto* loadout = bike.object().getComponent<SelectedBikeCharacter>();
  ASSERT_NE(loadout, nullptr);
  ASSERT_GE(loadout->_PlayerSpecs.size(), 2u);
  int ragdoll = Physics::nameToLayer(w.runtime(), "Ragdoll");
  for (const PlayerSpecs& entry : loadout->_PlayerSpecs) {
    ASSERT_TRUE(entry.SelectedPlayer);
    Object& character = *entry.SelectedPlayer;
    auto bodies = character.getComponentsInChildren<RigidBody>(true);
    EXPECT_GE(bodies.size(), 11u) << character.name();
    for (RigidBody* b : bodies) EXPECT_EQ(b->object().layer(), ragdoll) << b->object().path();
    EXPECT_EQ(character.getComponentsInChildren<BodyTrigger>(true).size(), 1u) << character.name();
    for (const auto* pieces : {&entry.Gloves, &entry.Heads, &entry.Jackets, &entry.Pants, &entry.Shoes})
      EXPECT_GE(pieces->size(), 3u) << character.name();
    for (const Ref<HingeJoint>* j : {&entry.leftHand, &entry.rightHand, &entry.leftFoot, &entry.rightFoot}) {
      ASSERT_TRUE(*j);
      // Pointers are compared, so the hands and feet must be tied to the frame of this very bike
      // and not merely to some rigid body.
      EXPECT_EQ((*j)->connectedBody(), bike.body.get()) << (*j)->object().path();
    }
    ASSERT_TRUE(entry.hips);
    EXPECT_EQ(entry.hips->connectedBody(), bike.body.get());
  }
}

TEST_P(BikeTemplate, StandsStillWithoutInput) {
  BikeWorld w;
  w.buildTrack({});
  Motorcycle_Controller& bike = w.spawn(GetParam());
  w.ride(4);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_LT(std::abs(bike.body->position().x), 0.5f);
  EXPECT_TRUE(bike._is_front_wheel_on_ground);
  EXPECT_TRUE(bike._is_rear_wheel_on_ground);
  // The pitch may wrap round at 360, so a bike leaning 10 degrees past level can read 350. The two
  // ranges together accept up to 15 degrees either way.
  float z = w.pitch(bike);
  EXPECT_TRUE(z < 15 || z > 345) << "pitch " << z;
}

}  // namespace
}  // namespace tf::test
