// The house ads as the player sees them: drawn offscreen over a level's panel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/ads/AdSettings.h"
#include "platform/ads/BannerNetwork.h"
#include "platform/ads/Install.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Runtime.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/OffscreenUi.h"

namespace tf {
namespace {

// The reference screen is 1920 by 1080, so one frame pixel covers 4 by 4 canvas units.
constexpr int kW = 480, kH = 270;  // a quarter of the reference screen
constexpr float kFrame = 1 / 60.f;

// Builds a level with a full-screen red panel and installs the ads over it, so that any red left
// in a frame shows where an ad failed to cover.
class HouseAdPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder, which
    // TearDown deletes.
    root = std::filesystem::temp_directory_path() / ("tf_ads_picture_" + std::to_string(::getpid()));
    test::writeGreenSprite(root, "promo.png");
    test::installOffscreenUi(rt, root, kW, kH);
    AdSettings settings;
    // Zero latency and zero caps let an ad load by the next frame and show at once. The other
    // times are what the tests' run lengths are measured against.
    settings.house.loadLatency = 0;
    settings.house.closeAfter = 2;
    settings.house.videoSeconds = 6;
    settings.house.skipAfter = 2;
    settings.house.caps = AdCaps{0, 0, 0};
    settings.house.promos = {{"sprites/promo.png", "Tame the red dirt bike"}};
    installAds(rt, settings);

    // A red pause panel the ad must cover.
    Scene& scene = rt.newScene("Level");
    Object& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>();
    Object& panel = scene.createObject("PausePannel", &canvas.transform());
    auto* r = panel.addComponent<ui::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the panel over the whole canvas.
    r->anchorMin = Vec2(0, 0);
    r->anchorMax = Vec2(1, 1);
    r->sizeDelta = Vec2(0, 0);
    auto* image = panel.addComponent<ui::Image>();
    image->color = Color{0.9f, 0.1f, 0.1f, 1};
    image->cornerRadius = 0;
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Canvas points count up from the bottom left while image rows count down from the top, hence
  // the flip: (100, 300) reads pixel (25, 195). Keep x below 1920 and y above 0, or the pixel
  // falls outside the frame.
  Color at(const tf::Image& frame, Vec2 canvasPoint) {
    return frame.pixel(static_cast<int>(canvasPoint.x * kW / 1920), static_cast<int>((1080 - canvasPoint.y) * kH / 1080));
  }
  tf::Image run(float seconds) {
    // The cast drops any fraction, so a quotient just under a whole number loses a frame; the
    // extra frame below makes up for it.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) rt.frame(kFrame);
    rt.frame(kFrame);
    return rt.service<Renderer>()->lastFrame();
  }
  // The yellow-orange of the ads' controls. The red panel fails on green and the green promo
  // picture fails on red, so neither can be mistaken for it.
  static bool accent(Color c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.35f; }
  // Writes nothing unless TF_ADS_PICTURES names a folder, so ordinary runs leave no pictures
  // behind.
  void save(const tf::Image& frame, const char* name) {
    if (const char* dir = std::getenv("TF_ADS_PICTURES")) writePng(frame, std::string(dir) + "/" + name);
  }

  std::filesystem::path root;
  Runtime rt{9};
};

TEST_F(HouseAdPictureTest, AnInterstitialCoversThePanelAndOffersItsCloseButtonLater) {
  auto ad = rt.service<BannerNetwork>()->createInterstitial("unit");
  ad->load({});
  rt.frame(kFrame);
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  // Half a second in is well before closeAfter (2 s); the second run brings the total to about 2.5
  // s, past it.
  tf::Image early = run(0.5f);
  EXPECT_LT(at(early, {100, 300}).r, 0.2f) << "the backdrop hides the pause panel";
  const Color picture = at(early, {960, 670});
  EXPECT_GT(picture.g, 0.7f);
  EXPECT_LT(picture.r, 0.3f);
  EXPECT_FALSE(accent(at(early, {1795, 1010}))) << "no close button yet";
  tf::Image later = run(2.f);
  save(later, "interstitial.png");
  EXPECT_TRUE(accent(at(later, {1795, 1010})));
}

TEST_F(HouseAdPictureTest, ARewardedVideoCountsDownAndFillsItsProgressBar) {
  VideoNetwork& video = *rt.service<VideoNetwork>();
  video.initialize("1234567", true);
  rt.frame(kFrame);
  ASSERT_TRUE(video.isReady());
  video.show("rewardedVideo", nullptr);
  // Three of the six seconds put the end of the bar near the middle, between the two sampled
  // points, and are past skipAfter (2 s).
  tf::Image half = run(3.f);
  save(half, "rewarded_video.png");
  EXPECT_TRUE(accent(at(half, {500, 62}))) << "the first half of the bar is filled";
  EXPECT_FALSE(accent(at(half, {1500, 62}))) << "the second half is not";
  int digitPixels = 0;  // the countdown's number, top left
  // Steps of 4 canvas units visit each frame pixel of the area once.
  for (float x = 40; x < 200; x += 4)
    for (float y = 940; y < 1030; y += 4) digitPixels += accent(at(half, {x, y}));
  EXPECT_GT(digitPixels, 3);
  EXPECT_TRUE(accent(at(half, {1750, 985}))) << "skip is offered after its delay";
}

}  // namespace
}  // namespace tf
