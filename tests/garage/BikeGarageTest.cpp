// The bike garage on its shipped scene: paging through the catalogue with the camera's
// glides, ownership on show from the first frame, buying from the balance the store holds
// at that moment, seeding the prices once, selecting, and the way back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "garage/BikeStand.h"
#include "platform/anim/Animation.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "tests/garage/GarageWorld.h"

namespace tf::test {
namespace {

// Compared with the whole last log line, so the space at the end counts.
constexpr const char* kRefused = "Gurbait ai hui ha bhai tera pa ";
// Indexed by the bike's place in the catalogue, counted from 0. A price of 0 means owned, which is
// why the first bike needs no purchase.
const int kPrices[] = {0, 600, 1600};  // the shipped catalogue

// What the garage screen shows of the bike on show.
struct Shown {
  bool lock;
  std::string price;
  bool selectEnabled;
  bool buyShown;
};

// The buy button is read by its object's own active flag, not by what its parents do, so the
// answer holds even while the panel around it is hidden. The lock and the select button are read
// by their component's enabled flag instead.
Shown shownOf(GarageWorld& w) {
  BikeSelection& g = w.garage();
  return {g.LockImage->enabled(), g.BikePriceText->text, g.BikeSelectionButton->enabled(),
          g.BikeBuyButton->object().activeSelf()};
}

void expectShown(GarageWorld& w, const Shown& want) {
  const Shown got = shownOf(w);
  EXPECT_EQ(got.lock, want.lock);
  EXPECT_EQ(got.price, want.price);
  EXPECT_EQ(got.selectEnabled, want.selectEnabled);
  EXPECT_EQ(got.buyShown, want.buyShown);
}

// The two looks are opposites in every flag: an owned bike can be selected and not bought, a
// locked one bought and not selected.
Shown ownedLook() { return {false, "Purchased", true, false}; }
Shown lockedLook(int price) { return {true, std::to_string(price), false, true}; }

// Reads whether the turntable's animation is switched on, not whether anything moves. That the
// platter really turns is checked once, by comparing its rotation over time.
bool spins(GarageWorld& w, int bike) {
  return w.garage()._bikesSelection[static_cast<size_t>(bike)].Bike->getComponent<Animation>()->enabled();
}

Object& camera(GarageWorld& w) { return w.garage().BikeCamera->object(); }

void expectNear(const Vec3& got, const Vec3& want, float tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

bool draws(const Component& c) {
  return c.className() == "MeshFilter" || c.className() == "MeshRenderer" || c.className() == "TextMesh";
}

// How many drawing components of the tree are on, and whether anything else is.
void countRunning(const Object& o, int& drawing, std::vector<std::string>& others) {
  for (const auto& c : o.components()) {
    // Components that are off, or that sit under an inactive object, count for neither result.
    // This lets the hidden riders keep their components without failing the test.
    if (!c->isActiveAndEnabled()) continue;
    if (draws(*c))
      ++drawing;
    else
      others.push_back(o.path() + " " + c->className());
  }
  for (Transform* child : o.transform().children()) countRunning(child->object(), drawing, others);
}

TEST(BikeGarage, TheCatalogueShowsTheLevelsBikesInTheirOrderAsModelsWithNothingOfThemRunning) {
  GarageWorld w;
  w.open();
  const auto& bikes = w.garage()._bikesSelection;
  ASSERT_EQ(bikes.size(), 3u);
  const char* models[] = {"Scrambler", "Streetfire", "Mudhog"};
  for (size_t i = 0; i < bikes.size(); ++i) {
    SCOPED_TRACE(models[i]);
    EXPECT_EQ(bikes[i].BikePrice, kPrices[i]);
    Transform* stand = bikes[i].Bike->transform().find("Platter/Bike");
    ASSERT_NE(stand, nullptr);
    const garage::BikeStand* bikeStand = stand->object().getComponent<garage::BikeStand>();
    EXPECT_EQ(bikeStand->model.path(), std::string("templates/bikes/") + models[i]);
    Object* model = bikeStand->shown();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), models[i]);
    int drawing = 0;
    std::vector<std::string> others;
    countRunning(*model, drawing, others);
    EXPECT_GT(drawing, 30) << "frame, forks and wheels are drawn";
    EXPECT_TRUE(others.empty()) << others.front();
    for (const char* rider : {"RiderA", "RiderB"}) EXPECT_FALSE(model->transform().find(rider)->object().activeSelf());
  }
  // Two seconds of frames must not add a second model below the stand: the model is built once and
  // then kept.
  w.run(2);
  EXPECT_EQ(w.garage()._bikesSelection[0].Bike->transform().find("Platter/Bike/Model")->children().size(), 1u);
}

TEST(BikeGarage, ArrowsWrapRoundTheCatalogueAndEveryPressGlidesTheCameraToTheBikesPose) {
  struct Case {
    const char* name;
    size_t bikes;
    int from;
    bool left;
    int to;
  };
  const Case cases[] = {
      {"left from the first shows the last", 3, 0, true, 2},
      {"right from the last shows the first", 3, 2, false, 0},
      {"left in the middle", 3, 1, true, 0},
      {"right in the middle", 3, 1, false, 2},
      {"one bike: left stays on it", 1, 0, true, 0},
      {"one bike: right stays on it", 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageWorld w;
    w.open([&](GarageWorld& g) {
      // The catalogue is cut and the start chosen before the first frame, so the controller never
      // runs with the full list. BikeCount is the index of the bike on show, not a number of
      // bikes: with three bikes, left from 0 gives 2 and right from 2 gives 0.
      g.garage()._bikesSelection.resize(c.bikes);
      g.garage().BikeCount = c.from;
    });
    // The camera starts away from every pose, so a glide that did not start shows.
    camera(w).transform().setPosition({0, 9, 20});
    w.garage().BikeCamera->fieldOfView = 70;
    if (c.left)
      w.garage().SelectBikeLeftArrow();
    else
      w.garage().SelectBikeRightArrow();
    EXPECT_EQ(w.garage().BikeCount, c.to);
    EXPECT_TRUE(spins(w, c.to));
    const BikeSelection::BikesSelection& pose = w.garage()._bikesSelection[static_cast<size_t>(c.to)];
    // 0.75 s is half of the glide. The camera must by then be nearer to the pose than at its start
    // but not yet there, which rules out both a jump and a glide that never began. The further 0.8
    // s bring the total to 1.55 s, just past the end.
    w.run(0.75);
    const Vec3 halfway = camera(w).transform().position();
    EXPECT_GT(glm::length(halfway - pose.CameraPosition), 0.05f) << "the glide takes 1.5 s";
    EXPECT_LT(glm::length(halfway - pose.CameraPosition), glm::length(Vec3{0, 9, 20} - pose.CameraPosition));
    w.run(0.8);
    expectNear(camera(w).transform().position(), pose.CameraPosition, 1e-3f);
    EXPECT_NEAR(w.garage().BikeCamera->fieldOfView, pose.Camera_FOV, 1e-3f);
    // The directions of view are compared instead of the rotations themselves, since different
    // Euler angles, or a quaternion and its negative, can stand for the same turn. The camera
    // looks along its negative z axis.
    const Vec3 forward = camera(w).transform().rotation() * Vec3{0, 0, -1};
    const Vec3 wanted = quatFromEuler(pose.CameraRotation) * Vec3{0, 0, -1};
    expectNear(forward, wanted, 1e-3f);
  }
}

TEST(BikeGarage, AnArrowSpinsTheNewBikesTurntableAndLeavesThePreviousOneSpinning) {
  GarageWorld w;
  w.open();
  EXPECT_TRUE(spins(w, 0));
  EXPECT_FALSE(spins(w, 1));
  EXPECT_FALSE(spins(w, 2));
  w.garage().SelectBikeRightArrow();
  EXPECT_TRUE(spins(w, 0));
  EXPECT_TRUE(spins(w, 1));
  EXPECT_FALSE(spins(w, 2));
  // The platter turns; the bike rides on it without a body of its own.
  Object& platter = w.at("/Garage/Bay1/Platter");
  const Quat before = platter.transform().rotation();
  w.run(1);
  // For unit quaternions this product is the cosine of half the angle between them, so staying
  // below 0.9999 asks for a turn of more than about 1.6 degrees. The absolute value is needed
  // because a quaternion and its negative are the same rotation.
  EXPECT_LT(std::abs(glm::dot(before, platter.transform().rotation())), 0.9999f);
  // The bike on it stays where it stands: nothing pulls it down.
  const Vec3 model = w.garage()._bikesSelection[1].Bike->transform().find("Platter/Bike/Model")->position();
  w.run(1);
  expectNear(w.garage()._bikesSelection[1].Bike->transform().find("Platter/Bike/Model")->position(), model, 1e-5f);
}

TEST(BikeGarage, TheFirstFrameShowsTheOwnershipOfTheBikeOnShowWithoutMovingTheCamera) {
  struct Case {
    const char* name;
    int bikeOnShow;
    Shown look;
  };
  const Case cases[] = {
      {"the free first bike", 0, ownedLook()},
      {"a scene that starts on the second bike", 1, lockedLook(600)},
      {"a scene that starts on the third bike", 2, lockedLook(1600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageWorld w;
    Vec3 scenePose{};
    w.open([&](GarageWorld& g) {
      g.garage().BikeCount = c.bikeOnShow;
      // What the scene set up belongs to no bike in particular.
      g.garage().LockImage->setEnabled(!c.look.lock);
      // Neither look contains this text, and the lock is set to the opposite of what is expected.
      // A match afterwards shows that the first frame wrote both, not that the scene happened to
      // be right.
      g.garage().BikePriceText->text = "?";
      // Taken before any frame has run, so that even a small step of the camera in the first frame
      // would show.
      scenePose = camera(g).transform().position();
    });
    expectShown(w, c.look);
    EXPECT_TRUE(spins(w, c.bikeOnShow));
    // Longer than the 1.5 s of a glide, so one started by the first frame would have reached the
    // bike's pose by now.
    w.run(2);
    expectNear(camera(w).transform().position(), scenePose, 1e-6f);
  }
}

TEST(BikeGarage, BuyingPaysThePriceWithExactlyEnoughAndIsRefusedOneCoinShortWritingNothing) {
  struct Case {
    const char* name;
    int bike;
    int coins;
    bool bought;
  };
  const Case cases[] = {
      {"the second bike with exactly its price", 1, 600, true},
      {"the second bike one coin short", 1, 599, false},
      {"the third bike with exactly its price", 2, 1600, true},
      {"the third bike one coin short", 2, 1599, false},
      {"the third bike with plenty", 2, 5000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageWorld w;
    w.open([&](GarageWorld& g) {
      // The balance and the bike on show are set before the first frame, so the garage starts up
      // with them as it would from an earlier save.
      g.store().setInt("Coins", c.coins);
      g.garage().BikeCount = c.bike;
    });
    // Taken after opening, because the first frame writes the seeded prices. A dump from before
    // that would differ even when the refusal writes nothing.
    const nlohmann::json before = w.store().dump();
    const size_t lines = w.rt.log().lines().size();
    w.garage().BuyBike();
    const int price = kPrices[c.bike];
    if (c.bought) {
      // The payment has to agree in four places: the stored balance, the stored price, the coin
      // label and the catalogue entry. With 5000 coins the third bike leaves 3400, and its price
      // becomes 0 in both the store and the catalogue, which is what marks it as owned.
      EXPECT_EQ(w.store().getInt("Coins"), c.coins - price);
      EXPECT_EQ(w.store().getInt("BikePrice" + std::to_string(c.bike)), 0);
      EXPECT_EQ(w.garage().TotalCoinsText->text, std::to_string(c.coins - price));
      EXPECT_EQ(w.garage()._bikesSelection[static_cast<size_t>(c.bike)].BikePrice, 0);
      expectShown(w, ownedLook());
      EXPECT_FALSE(w.store().hasKey("SelectedBike")) << "buying does not select";
    } else {
      EXPECT_EQ(w.store().dump(), before);
      // A refusal adds exactly one line to the log, so the line read next as the last one belongs
      // to this press.
      ASSERT_EQ(w.rt.log().lines().size(), lines + 1);
      EXPECT_EQ(w.rt.log().lines().back(), kRefused);
      expectShown(w, lockedLook(price));
    }
  }
}

// Both rows start with 450 coins and gain 200. From the store's 650 the second bike can be paid
// for, leaving 50; from the copy of 450 it would be refused, since it costs 600.
TEST(BikeGarage, APurchasePaysFromTheStoresBalanceNotTheCopyReadAtStartUp) {
  struct Case {
    const char* name;
    std::function<void(GarageWorld&)> payIn;
  };
  const Case cases[] = {
      {"a rewarded video finished", [](GarageWorld&) { AdsManager::instance->HandleShowResult(ShowResult::Finished); }},
      {"any other writer", [](GarageWorld& w) { w.store().setInt("Coins", w.store().getInt("Coins") + 200); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageWorld w;
    w.open([](GarageWorld& g) {
      g.store().setInt("Coins", 450);
      g.garage().BikeCount = 1;
    });
    // Makes sure the garage has taken its copy before the coins come in. Without this the test
    // could pass without ever having an outdated copy.
    ASSERT_EQ(w.garage().TotalCoins, 450);
    c.payIn(w);  // no frame passes: the garage's copy still says 450
    w.garage().BuyBike();
    EXPECT_EQ(w.store().getInt("Coins"), 50);
    EXPECT_EQ(w.store().getInt("BikePrice1"), 0);
    EXPECT_EQ(w.garage().TotalCoinsText->text, "50");
  }
}

TEST(BikeGarage, CoinsPaidInWhileTheGarageIsOpenShowAtOnce) {
  GarageWorld w;
  w.open();
  EXPECT_EQ(w.garage().TotalCoinsText->text, "0");
  AdsManager::instance->HandleShowResult(ShowResult::Finished);
  // Nothing is pressed between the payment and this single frame, so the garage has to notice the
  // new balance by itself.
  w.run(GarageWorld::kFrame);
  EXPECT_EQ(w.garage().TotalCoins, AdsManager::kVideoReward);
  EXPECT_EQ(w.garage().TotalCoinsText->text, std::to_string(AdsManager::kVideoReward));
}

TEST(BikeGarage, TheFirstVisitSeedsEveryPriceOnceAndASecondVisitWritesNone) {
  GarageWorld w;
  w.open();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The default of -1 tells a seeded price of 0 from a key that was never written, which matters
    // for the free first bike.
    EXPECT_EQ(w.store().getInt("BikePrice" + std::to_string(i), -1), kPrices[i]);
    // For the second bike the three lines are "Bike Price600", "600" and "i count1".
    for (const std::string& line :
         {"Bike Price" + std::to_string(kPrices[i]), std::to_string(kPrices[i]), "i count" + std::to_string(i)})
      EXPECT_TRUE(w.logged(line)) << line;
  }
  // This flag is what marks the prices as seeded. Once it is 1, later visits read the stored
  // prices and leave them alone.
  EXPECT_EQ(w.store().getInt("BikesSelection"), 1);
  w.close();

  // Bought since, and the catalogue changed: the store keeps what it has.
  w.store().setInt("BikePrice1", 0);
  const nlohmann::json before = w.store().dump();
  // The log still holds the lines of the first visit, so the search below starts from here and
  // sees only what the second visit adds.
  const size_t mark = w.rt.log().lines().size();
  // The scene is built anew with its own prices, and this changes one of them further. The stored
  // values must win over both: 0 for the bike bought since, and 1600 instead of 9999.
  w.open([](GarageWorld& g) { g.garage()._bikesSelection[2].BikePrice = 9999; });
  EXPECT_EQ(w.store().dump(), before);
  EXPECT_FALSE(w.rt.log().contains("Bike Price", mark));
  EXPECT_EQ(w.garage()._bikesSelection[1].BikePrice, 0);
  EXPECT_EQ(w.garage()._bikesSelection[2].BikePrice, 1600);
}

TEST(BikeGarage, ACataloguePriceOfNothingIsOwnedFromTheFirstVisit) {
  GarageWorld w;
  w.open([](GarageWorld& g) {
    g.garage()._bikesSelection[2].BikePrice = 0;
    g.garage().BikeCount = 2;
  });
  // The seeded 0 is the same value a purchase leaves behind, so a free bike needs no separate mark
  // of ownership.
  EXPECT_EQ(w.store().getInt("BikePrice2", -1), 0);
  expectShown(w, ownedLook());
}

TEST(BikeGarage, ABikeWithoutAStoredPriceCountsAsOwned) {
  GarageWorld w;
  // Setting the flag before the first frame keeps seeding from running, so no price is written.
  // Left from the first bike then wraps to the third, whose price key is missing.
  w.open([](GarageWorld& g) { g.store().setInt("BikesSelection", 1); });  // seeded before bike 2 existed
  EXPECT_FALSE(w.store().hasKey("BikePrice2"));
  w.garage().SelectBikeLeftArrow();
  expectShown(w, ownedLook());
}

TEST(BikeGarage, SelectingStoresTheBikeOnShowAndReportsItWithoutChangingTheScreen) {
  GarageWorld w;
  // Exactly the price of the second bike, so the purchase below succeeds and the bike being
  // selected is an owned one.
  w.open([](GarageWorld& g) { g.store().setInt("Coins", 600); });
  w.garage().SelectBikeRightArrow();
  w.garage().BuyBike();
  // Drops what paging and buying may have played, so the count at the end covers selecting alone.
  w.forgetSounds();
  // Called directly, this stores and reports the choice and leaves the panels as they are.
  // Pressing the button in the scene does more, as the next test shows.
  w.garage().SelectBikeSelection();
  EXPECT_EQ(w.store().getInt("SelectedBike"), 1);
  EXPECT_EQ(w.events().count("level_started_Weapon_1"), 1);
  EXPECT_TRUE(w.shown("/UI/BikeSelection"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection"));
  EXPECT_EQ(w.played("Button") + w.played("Back"), 0);
}

TEST(BikeGarage, TheSelectButtonGoesOnToLevelSelectionWithTheFirstModeOpen) {
  GarageWorld w;
  w.open();
  ASSERT_TRUE(w.press("/UI/BikeSelection/Select"));
  // The first bike is number 0, so the default has to be something else for a missing key to be
  // noticed.
  EXPECT_EQ(w.store().getInt("SelectedBike", -1), 0);
  EXPECT_EQ(w.garage()._BikeStates, Bikes::levelSelection);
  EXPECT_EQ(w.levels()._LevelState, Levels::LevelSelection);
  EXPECT_TRUE(w.shown("/UI/LevelSelection"));
  EXPECT_FALSE(w.shown("/UI/BikeSelection"));
  EXPECT_TRUE(w.shown("/UI/LevelSelection/Box/Modes/Mode0"));
  EXPECT_FALSE(w.shown("/UI/LevelSelection/Start"));
}

TEST(BikeGarage, BackGoesOneScreenBackPlayingBothSounds) {
  struct Case {
    const char* name;
    Bikes from, to;
    const char* panelShown;
  };
  const Case cases[] = {
      {"from level selection to the bikes", Bikes::levelSelection, Bikes::BikeSelection, "/UI/BikeSelection"},
      {"from customisation to the bikes", Bikes::BikeCustomization, Bikes::BikeSelection, "/UI/BikeSelection"},
      {"from the bikes towards the menu", Bikes::BikeSelection, Bikes::playerSelection, "/Overlay/Loading"},
      {"again while leaving", Bikes::playerSelection, Bikes::playerSelection, "/Overlay/Loading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GarageWorld w;
    w.open();
    // Only this row really opens another panel. Choosing a mode brings up the start button as
    // well, so that Back has both to close. The other rows just set the state below, which is what
    // Back decides by.
    if (c.from == Bikes::levelSelection) {
      w.garage().SelectLevelSelection_State();
      w.levels().Selection_LevelSelection(0);
      ASSERT_TRUE(w.shown("/UI/LevelSelection/Start"));
    }
    // Written straight into the controller, so customisation and leaving can be tested without a
    // way to reach them on screen.
    w.garage()._BikeStates = c.from;
    w.forgetSounds();
    ASSERT_TRUE(w.press("/UI/Back"));
    // Leaving is the last state: a further press keeps it and still plays both sounds, because the
    // arrow on screen is pressed here and not the phone's button.
    EXPECT_EQ(w.garage()._BikeStates, c.to);
    EXPECT_EQ(w.played("Back"), 1);
    EXPECT_EQ(w.played("Button"), 1);
    EXPECT_TRUE(w.shown(c.panelShown));
    EXPECT_FALSE(w.shown("/UI/LevelSelection"));
    EXPECT_FALSE(w.shown("/UI/LevelSelection/Start"));
  }
}

TEST(BikeGarage, BackFromTheBikesShowsTheLoadingPanelAndLoadsTheMainMenuFiveSecondsLater) {
  GarageWorld w;
  w.open();
  EXPECT_FALSE(w.shown("/Overlay/Loading"));
  w.garage().Back();
  EXPECT_TRUE(w.shown("/Overlay/Loading"));
  // The wait is checked from both sides: no load after 4.9 s, and exactly one by 5.1 s. Loads are
  // only recorded, so the garage scene keeps running after the request.
  w.run(4.9);
  EXPECT_TRUE(w.loads().empty());
  w.run(0.2);
  EXPECT_EQ(w.loads(), std::vector<std::string>{"MainMenu"});
}

TEST(BikeGarage, ThePhonesBackButtonIsTheBackArrowUntilTheLoadingPanelShows) {
  GarageWorld w;
  w.open();
  w.garage().SelectLevelSelection_State();
  Input& input = *w.rt.service<Input>();
  // Press and release each get a frame of their own. The game sees one tap with a clear end, and
  // the next call counts as a new press.
  auto tapBack = [&] {
    input.setKey(Key::Escape, true);
    w.run(GarageWorld::kFrame);
    input.setKey(Key::Escape, false);
    w.run(GarageWorld::kFrame);
  };
  tapBack();
  EXPECT_EQ(w.garage()._BikeStates, Bikes::BikeSelection);
  EXPECT_TRUE(w.shown("/UI/BikeSelection"));
  tapBack();
  EXPECT_EQ(w.garage()._BikeStates, Bikes::playerSelection);
  EXPECT_TRUE(w.shown("/Overlay/Loading"));
  w.forgetSounds();
  tapBack();
  EXPECT_EQ(w.played("Back"), 0) << "leaving already: the back button does nothing";
  // Counted from the end of the third tap, five seconds are also enough for a load which that tap
  // might have started, so a second one would be in the list by now.
  w.run(5);
  EXPECT_EQ(w.loads(), std::vector<std::string>{"MainMenu"}) << "one load, not two";
}

}  // namespace
}  // namespace tf::test
