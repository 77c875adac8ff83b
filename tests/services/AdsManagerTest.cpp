/*
 * Checks that AdsManager::instance points at the newest manager and turns empty when the scene
 * holding it is replaced or unloaded, and that an interstitial call with no ad loaded writes its
 * log line and leaves the scene running. Managers are made by class name through the type
 * registry.
 */
#include "tests/services/ServicesFixture.h"

namespace tf {
namespace {

using AdsManagerTest = ServicesFixture;

AdsManager* addManager(Runtime& rt, Scene& scene) {
  auto* manager = scene.createObject("AdsManager").addComponent(rt.types().create("AdsManager"));
  return dynamic_cast<AdsManager*>(manager);
}

TEST_F(AdsManagerTest, InstanceFollowsTheNewestManagerAndEmptiesWithItsScene) {
  Scene& menu = rt.newScene("MainMenu");
  AdsManager* first = addManager(rt, menu);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AdsManager::instance.get(), first);

  AdsManager* second = addManager(rt, menu);
  EXPECT_EQ(AdsManager::instance.get(), second);

  Scene& garage = rt.newScene("BikeGarage");
  // Starting the garage already drops the menu's managers, so the instance stays empty until the
  // garage gets its own.
  EXPECT_FALSE(AdsManager::instance);
  AdsManager* garageManager = addManager(rt, garage);
  EXPECT_EQ(AdsManager::instance.get(), garageManager);

  rt.unloadScene();
  EXPECT_FALSE(AdsManager::instance);
  EXPECT_EQ(AdsManager::instance.get(), nullptr);
}

TEST_F(AdsManagerTest, InterstitialWithNothingLoadedOnlySaysSo) {
  Scene& level = rt.newScene("Level1");
  addManager(rt, level);
  const size_t from = rt.log().lines().size();
  AdsManager::instance->OnShowInterstitial();
  // The same operation as a button or a script calls it, by name.
  EXPECT_EQ(sendMessage(AdsManager::instance->object(), "OnShowInterstitial"), 1);
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"Instantitial calling", "Instantitial calling"}));
  simulate(0.5f);
  EXPECT_EQ(rt.scene(), &level);
}

}  // namespace
}  // namespace tf
