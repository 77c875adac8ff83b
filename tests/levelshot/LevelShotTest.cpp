// Level0 mid-ride as a player sees it: the game binary rides offscreen with Up held
// from the end of the start countdown and saves a 1280 x 720 screenshot 8 s in. The
// dirt track crosses the lower middle, the camera keeps the red bike and its blue
// rider near the centre, and the heads-up display shows its panels with their texts.
// Skipped where no GL context can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "tests/support/Screenshots.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720;  // px

// The tutorial of a fresh save is stepped through, then Up is held once the 4 s start
// delay has handed over the controls.
constexpr const char* kRideScript = R"([
  {"at": 0.6, "click": "/Panels/Tutorial/Next"},
  {"at": 0.7, "click": "/Panels/Tutorial/Next"},
  {"at": 0.8, "click": "/Panels/Tutorial/Next"},
  {"at": 0.9, "click": "/Panels/Tutorial/Next"},
  {"at": 1.0, "expect": {"active": {"/Panels/Tutorial": false}}},
  {"at": 4.2, "press": "Up"}
])";

using test::Area;
using test::countIn;
using test::luminance;
using test::noOffscreenGl;

class LevelShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    // Left in the build folder after the run, to be looked at when a check fails.
    const fs::path shot = fs::path(TF_BINARY_DIR) / "tests" / "levelshot" / "Level0_riding.png";
    shot_ = test::shootScripted("Level0", kWidth, kHeight, 8, kRideScript, shot, &failures_);
  }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
    ASSERT_TRUE(shot_) << "the game failed or its screenshot is missing or unreadable\n" << failures_;
    ASSERT_EQ(shot_->width, kWidth);
    ASSERT_EQ(shot_->height, kHeight);
  }
  static inline std::string skipReason_;
  static inline std::string failures_;
  static inline std::optional<Image> shot_;
};

// Colours as they come out lit, fogged and blended, loose enough for any shading.
bool dirt(const Color& c) { return c.r > c.g && c.g > c.b && c.r - c.b > 0.08f && c.r > 0.2f && c.r < 0.8f; }
bool bikeRed(const Color& c) { return c.r > 0.4f && c.g < 0.45f * c.r && c.b < 0.45f * c.r; }
bool riderBlue(const Color& c) { return c.b > 0.4f && c.b > c.r + 0.25f && c.b > c.g + 0.1f; }
bool tyreBlack(const Color& c) { return std::max({c.r, c.g, c.b}) < 0.1f; }
bool hudPanel(const Color& c) { return luminance(c) < 0.35f && c.b >= c.r; }
bool hudWhite(const Color& c) { return std::min({c.r, c.g, c.b}) > 0.85f; }
bool hudYellow(const Color& c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.9f && c.b < 0.35f; }
bool progressOrange(const Color& c) { return c.r > 0.7f && c.g > 0.4f && c.g < 0.75f && c.b < 0.45f; }

TEST_F(LevelShot, TheTrackTheBikeAndRiderAndTheHudAreInView) {
  struct Case {
    const char* what;
    Area area;
    bool (*test)(const Color&);
    float minShare;  // of the area's pixels
    int minPixels;
  };
  // HUD areas are the inner parts of the panels Hud.json places on its 1920 x 1080 canvas.
  const Case cases[] = {
      {"dirt track across the lower middle", {0.0f, 0.62f, 1.0f, 0.70f}, dirt, 0.8f, 0},
      {"bike paint by the centre", {0.35f, 0.42f, 0.65f, 0.66f}, bikeRed, 0, 300},
      {"tyres by the centre", {0.35f, 0.42f, 0.65f, 0.66f}, tyreBlack, 0, 600},
      {"rider's suit by the centre", {0.35f, 0.42f, 0.65f, 0.66f}, riderBlue, 0, 150},
      {"score panel, top left", {0.03f, 0.05f, 0.17f, 0.11f}, hudPanel, 0.5f, 0},
      {"score value, top left", {0.03f, 0.05f, 0.17f, 0.11f}, hudYellow, 0, 80},
      {"race clock panel, top centre", {0.45f, 0.09f, 0.55f, 0.15f}, hudPanel, 0.5f, 0},
      {"race clock digits, top centre", {0.45f, 0.09f, 0.55f, 0.15f}, hudWhite, 0, 150},
      {"progress bar filled past its start", {0.27f, 0.045f, 0.73f, 0.065f}, progressOrange, 0, 100},
  };
  for (const Case& c : cases) {
    int total = 0;
    int n = countIn(*shot_, c.area, c.test, &total);
    EXPECT_GE(n, c.minPixels) << c.what;
    EXPECT_GE(static_cast<float>(n), c.minShare * static_cast<float>(total)) << c.what << ": " << n << " of " << total;
  }
}

// The colour tests pick out what they look for: none of them holds for the open sky
// between the HUD and the horizon.
TEST_F(LevelShot, TheSkyHoldsNoneOfTheColoursLookedFor) {
  const Area sky{0.2f, 0.17f, 0.85f, 0.33f};
  for (auto* test : {dirt, bikeRed, riderBlue, tyreBlack, hudPanel, hudWhite, hudYellow, progressOrange}) {
    int total = 0;
    int n = countIn(*shot_, sky, test, &total);
    EXPECT_LT(n, total / 200);
  }
}

}  // namespace
}  // namespace tf
