// Dressing the rider from the stored choices on a real bike template.
#include <gtest/gtest.h>

#include "bike/SelectedBikeCharacter.h"
#include "platform/store/Store.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

// The tests store a rider and clothing choice, spawn a bike, give it 0.1 s to dress itself, then
// look parts up by path under its root and compare which are active. Each Choice row holds the
// stored numbers and the outcome expected from them, including one index that no piece matches.
// The last test spawns two bikes in one world to show that dressing depends on the store and not
// on which bike came first.
struct Choice {
  const char* name;
  int player, glove, helmet, jacket, pant, boot;
  const char* rider;          // the character that must show
  const char* hiddenRider;    // the one that stays hidden
  // Dressing stops at the first choice that has no piece. A helmet of 7 where the variants are 0
  // to 2 leaves only the gloves on, hence 1.
  int shownUpTo;              // pieces shown in dressing order (gloves, helmet, jacket, trousers, boots)
};

class Loadout : public ::testing::TestWithParam<Choice> {};
INSTANTIATE_TEST_SUITE_P(Choices, Loadout,
                         ::testing::Values(Choice{"FreshInstall", 0, 0, 0, 0, 0, 0, "RiderA", "RiderB", 5},
                                           Choice{"SecondCharacter", 1, 2, 1, 2, 1, 2, "RiderB", "RiderA", 5},
                                           Choice{"HelmetPastTheList", 0, 1, 7, 1, 1, 1, "RiderA", "RiderB", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Finds inactive objects as well, which the checks on hidden riders and pieces rely on. A path
// that doesn't exist gives null, so test the result before using it.
Object* at(Object& root, const std::string& path) {
  Transform* t = root.transform().find(path);
  return t ? &t->object() : nullptr;
}

TEST_P(Loadout, ShowsTheChosenCharacterAndPieces) {
  const Choice& c = GetParam();
  BikeWorld w;
  w.buildTrack({});
  Store& store = *w.runtime().service<Store>();
  store.setInt("SelectedPlayer", c.player);
  store.setInt("SelectedGlove", c.glove);
  store.setInt("SelectedHelmet", c.helmet);
  store.setInt("SelectedJacket", c.jacket);
  store.setInt("SelectedPant", c.pant);
  store.setInt("SelectedBoot", c.boot);
  Motorcycle_Controller& bike = w.spawn("templates/bikes/Scrambler");
  w.ride(0.1f);
  Object& root = bike.object();
  std::string r = c.rider;
  ASSERT_NE(at(root, r), nullptr);
  EXPECT_TRUE(at(root, r)->activeSelf());
  EXPECT_FALSE(at(root, c.hiddenRider)->activeSelf());

  // Each kind: the chosen variant's pieces on both sides, none of the other variants.
  struct Kind {
    // The variant number is appended to the path: helmet 1 on the second character is looked up as
    // "RiderB/Head/Helmet1".
    std::vector<std::string> paths;  // one path per side or part, with %d for the variant
    int chosen;
  };
  // The order must match the dressing order, because the index into this array is compared with
  // shownUpTo.
  const Kind kinds[] = {
      {{"LowerArmL/Glove", "LowerArmR/Glove"}, c.glove},
      {{"Head/Helmet"}, c.helmet},
      {{"Torso/Jacket", "UpperArmL/Sleeve", "UpperArmR/Sleeve"}, c.jacket},
      {{"UpperLegL/Trouser", "UpperLegR/Trouser", "LowerLegL/Trouser", "LowerLegR/Trouser"}, c.pant},
      {{"LowerLegL/Boot", "LowerLegR/Boot"}, c.boot},
  };
  for (int k = 0; k < 5; ++k)
    for (const std::string& p : kinds[k].paths)
      for (int v = 0; v < 3; ++v) {
        Object* piece = at(root, r + "/" + p + std::to_string(v));
        ASSERT_NE(piece, nullptr) << p << v;
        // With the helmet past the list, glove 1 is shown (0 < 1), but jacket 1 is not (2 < 1
        // fails), though it is a valid choice.
        bool shouldShow = k < c.shownUpTo && v == kinds[k].chosen;
        // Checks the whole chain of parents, so a piece switched on under a hidden rider would not
        // count as shown.
        EXPECT_EQ(piece->activeInHierarchy(), shouldShow) << r << "/" << p << v;
      }

  // The controller leans and crashes the visible rider.
  ASSERT_TRUE(bike.hips);
  // Both riders have parts with these names, so the controller's joints must be tied to the chosen
  // rider's; the other one is inactive.
  EXPECT_EQ(&bike.hips->object(), at(root, r + "/Pelvis"));
  EXPECT_EQ(&bike.leftHand->object(), at(root, r + "/LowerArmL"));
  EXPECT_EQ(&bike.rightFoot->object(), at(root, r + "/LowerLegR"));
  auto* loadout = root.getComponent<SelectedBikeCharacter>();
  // Player is filled in only when all five kinds were dressed, so the row that stops early expects
  // null.
  EXPECT_EQ(loadout->Player.get(), c.shownUpTo == 5 ? at(root, r) : nullptr);
}

TEST(Loadout, ARespawnedBikeIsDressedTheSameWay) {
  BikeWorld w;
  w.buildTrack({});
  w.runtime().service<Store>()->setInt("SelectedPlayer", 1);
  w.runtime().service<Store>()->setInt("SelectedHelmet", 2);
  Motorcycle_Controller& first = w.spawn("templates/bikes/Mudhog");
  w.ride(0.1f);
  // The first bike is still in the scene, so dressing the second must not undress it.
  Motorcycle_Controller& second = w.spawn("templates/bikes/Mudhog");
  w.ride(0.1f);
  for (Motorcycle_Controller* b : {&first, &second}) {
    EXPECT_TRUE(at(b->object(), "RiderB")->activeSelf());
    EXPECT_TRUE(at(b->object(), "RiderB/Head/Helmet2")->activeInHierarchy());
    EXPECT_FALSE(at(b->object(), "RiderB/Head/Helmet0")->activeInHierarchy());
  }
  // The static instance moves on to the bike that started last.
  EXPECT_EQ(SelectedBikeCharacter::instance.get(), second.object().getComponent<SelectedBikeCharacter>());
}

}  // namespace
}  // namespace tf::test
