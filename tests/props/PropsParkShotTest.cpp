// PropsPark mid-ride as a player sees it: the game binary rides offscreen with Up held
// from the end of the start countdown and saves a 1280 x 720 screenshot 9.4 s in, as the
// player nears the glass pane. The red bike sits by the centre, the opponent rides ahead
// in the far lane past the spectator stand, and the pane stands whole between them.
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

constexpr const char* kRideScript = R"([
  {"at": 0.6, "click": "/Panels/Tutorial/Next"},
  {"at": 0.7, "click": "/Panels/Tutorial/Next"},
  {"at": 0.8, "click": "/Panels/Tutorial/Next"},
  {"at": 0.9, "click": "/Panels/Tutorial/Next"},
  {"at": 4.2, "press": "Up"},
  {"at": 9.3, "expect": {"position": {"path": "/Opponent/Bike/Frame", "min": [55, 0.5, -2.1], "max": [70, 1.0, -1.9]}}}
])";

using test::Area;
using test::countIn;
using test::noOffscreenGl;

class PropsParkShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    // Left in the build folder after the run, to be looked at when a check fails.
    const fs::path shot = fs::path(TF_BINARY_DIR) / "tests" / "props" / "PropsPark_riding.png";
    shot_ = test::shootScripted("PropsPark", kWidth, kHeight, 9.4, kRideScript, shot, &failures_);
  }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
    ASSERT_TRUE(shot_) << "no screenshot\n" << failures_;
    ASSERT_EQ(shot_->width, kWidth);
    ASSERT_EQ(shot_->height, kHeight);
  }
  static inline std::string skipReason_, failures_;
  static inline std::optional<Image> shot_;
};

// Colours as they come out lit, fogged and blended, loose enough for any shading.
bool bikeRed(const Color& c) { return c.r > 0.4f && c.g < 0.45f * c.r && c.b < 0.45f * c.r; }
// The pane's pale blue over the grey stand and the grass behind it.
bool glass(const Color& c) { return c.r < 0.5f && c.g > c.r + 0.1f && c.b > c.r + 0.12f && c.b > c.g - 0.03f; }
// The opponent's road bike is painted blue; its rider wears green.
bool paintBlue(const Color& c) { return c.b > 0.45f && c.b > c.r + 0.3f && c.b > c.g + 0.15f; }
bool jacketGreen(const Color& c) { return c.g > c.r + 0.07f && c.g > c.b + 0.1f && c.g < 0.45f; }
// The spectators' shirts and faces against the grey stand.
bool shirt(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.3f; }

TEST_F(PropsParkShot, ThePlayerTheOpponentTheCrowdAndTheGlassPaneAreInView) {
  struct Case {
    const char* what;
    Area area;
    bool (*test)(const Color&);
    int minPixels;
  };
  const Case cases[] = {
      {"the player's red bike by the centre", {0.4f, 0.42f, 0.6f, 0.62f}, bikeRed, 500},
      {"the glass pane right of the centre", {0.73f, 0.36f, 0.84f, 0.64f}, glass, 6000},
      {"the opponent's blue bike in the far lane", {0.8f, 0.4f, 0.96f, 0.58f}, paintBlue, 200},
      {"the opponent's green-jacketed rider", {0.8f, 0.4f, 0.96f, 0.58f}, jacketGreen, 300},
      {"spectators on the stand", {0.78f, 0.3f, 1.0f, 0.39f}, shirt, 1000},
  };
  for (const Case& c : cases) {
    int total = 0;
    int n = countIn(*shot_, c.area, c.test, &total);
    EXPECT_GE(n, c.minPixels) << c.what << ": " << n << " of " << total;
  }
}

// The colour tests pick out what they look for: none of them holds for the open sky.
TEST_F(PropsParkShot, TheSkyHoldsNoneOfTheColoursLookedFor) {
  const Area sky{0.3f, 0.14f, 0.65f, 0.23f};
  for (auto* test : {bikeRed, glass, paintBlue, jacketGreen, shirt}) {
    int total = 0;
    int n = countIn(*shot_, sky, test, &total);
    EXPECT_LT(n, total / 200);
  }
}

}  // namespace
}  // namespace tf
