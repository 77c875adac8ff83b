// The level flow tells the ads' gate when a level is being ridden.
#include "platform/ads/AdSettings.h"
#include "platform/ads/FullScreenGate.h"
#include "platform/ads/Install.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct RideGateTest : LevelContentFixture {
  FullScreenGate* gate = nullptr;
  void SetUp() override {
    LevelContentFixture::SetUp();
    AdSettings settings;
    settings.house.loadLatency = 0;
    settings.house.caps = AdCaps{0, 0, 0};
    installAds(rt, settings);
    gate = rt.service<FullScreenGate>();
  }
};

TEST_F(RideGateTest, RidingIsTheRunOutsideThePausePanelAndTheResults) {
  load("Level0");
  EXPECT_TRUE(gate->riding());
  // With an interstitial loaded, the ride still holds it back.
  rt.frame(kFrame);
  const size_t from = rt.log().lines().size();
  AdsManager::instance->OnShowInterstitial();
  EXPECT_EQ(rt.log().lines().at(from), "Instantitial calling");

  gm->GamePause();
  EXPECT_FALSE(gate->riding());
  EXPECT_NE(rt.scene()->find("HouseInterstitialAd"), nullptr) << "the pause shows the ad";
  gm->GameResume();
  EXPECT_TRUE(gate->riding());
  gm->GameFail();
  EXPECT_FALSE(gate->riding());
  gm->GameResume();  // the fail panel's way back to the pause flow is not a ride
  EXPECT_FALSE(gate->riding());

  load("Level0");
  EXPECT_TRUE(gate->riding());
  rt.unloadScene();
  EXPECT_FALSE(gate->riding());
}

}  // namespace
}  // namespace tf
