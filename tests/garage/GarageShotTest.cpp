// The bike garage as a player sees it, drawn offscreen by the game binary at 1280 x 720:
// the first bike on its lit turntable between the arrows, and the level chooser over it.
// The pictures are left in the build folder to be looked at. Skipped where no GL context
// can be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/render/Image.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Screenshots.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::Area;
using test::countIn;

constexpr int kWidth = 1280, kHeight = 720;  // px

constexpr const char* kLevelsScript = R"([
  {"at": 0.3, "click": "/UI/BikeSelection/Select"},
  {"at": 0.5, "click": "/UI/LevelSelection/Box/Modes/Mode0/Level0"}
])";

bool yellow(const Color& c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.35f; }
bool orange(const Color& c) { return c.r > 0.8f && c.g > 0.4f && c.g < 0.72f && c.b < 0.3f; }
bool bikeRed(const Color& c) { return c.r > 0.45f && c.g < 0.3f * c.r && c.b < 0.3f * c.r; }
bool cyan(const Color& c) { return c.b > 0.6f && c.g > 0.5f && c.r < 0.45f; }
bool green(const Color& c) { return c.g > 0.6f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool levelBlue(const Color& c) { return c.b > 0.65f && c.b > c.r + 0.35f && c.g > 0.35f; }
bool litEnough(const Color& c) { return test::luminance(c) > 0.12f; }

struct Check {
  const char* what;
  Area area;
  bool (*test)(const Color&);
  int minPixels;
};

class GarageShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = test::noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    fs::remove_all(dir());
    fs::create_directories(dir());
    std::ofstream(dir() / "levels.json") << kLevelsScript;
  }
  static void TearDownTestSuite() { fs::remove_all(dir()); }
  static fs::path dir() { return fs::temp_directory_path() / ("tf_garageshot_" + std::to_string(getpid())); }
  // Each picture is drawn by the test that looks at it (CTest runs every test in a process of its own).
  static std::optional<Image> shoot(const std::string& args, const std::string& name) {
    if (!skipReason_.empty()) return std::nullopt;
    const fs::path data = dir() / name;
    const fs::path shot = fs::path(TF_BINARY_DIR) / "tests" / "garage" / ("BikeGarage_" + name + ".png");
    fs::create_directories(shot.parent_path());
    return test::shootScene("BikeGarage", kWidth, kHeight, args, data, shot, &failures_);
  }
  void expectShot(const std::optional<Image>& shot, std::initializer_list<Check> checks) {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
    ASSERT_TRUE(shot) << failures_;
    ASSERT_EQ(shot->width, kWidth);
    ASSERT_EQ(shot->height, kHeight);
    for (const Check& c : checks) {
      int total = 0;
      EXPECT_GE(countIn(*shot, c.area, c.test, &total), c.minPixels) << c.what;
    }
  }
  static inline std::string skipReason_, failures_;
};

TEST_F(GarageShot, TheFirstBikeStandsOnItsLitTurntableBetweenTheArrowsInTheWorkshop) {
  const std::optional<Image> garage = shoot("--seconds 1.5", "bikes");
  expectShot(garage, {
                          {"the red bike in the middle", {0.35f, 0.25f, 0.65f, 0.55f}, bikeRed, 2500},
                          {"the turntable's neon ring below it", {0.25f, 0.55f, 0.75f, 0.8f}, orange, 1500},
                          {"the yellow left arrow", {0.05f, 0.35f, 0.16f, 0.52f}, yellow, 800},
                          {"the yellow right arrow", {0.84f, 0.35f, 0.95f, 0.52f}, yellow, 800},
                          {"the wall's cyan neon", {0.0f, 0.0f, 1.0f, 0.5f}, cyan, 1500},
                          {"the orange select button", {0.52f, 0.84f, 0.74f, 0.94f}, orange, 3000},
                          {"the gold coin, top right", {0.74f, 0.02f, 0.8f, 0.12f}, yellow, 400},
                          {"the green video button", {0.77f, 0.14f, 0.96f, 0.21f}, green, 2000},
                      });
  if (HasFatalFailure() || IsSkipped()) return;
  // Lit from end to end: the floor, walls and props all catch light.
  int total = 0;
  const int lit = countIn(*garage, {0, 0, 1, 1}, litEnough, &total);
  EXPECT_GT(lit, total / 2) << lit << " of " << total;
}

TEST_F(GarageShot, TheLevelChooserShowsTheFirstLevelOpenTheRestLockedAndStart) {
  const std::optional<Image> levels = shoot("--seconds 1.5 --script " + (dir() / "levels.json").string(), "levels");
  expectShot(levels, {
                          {"the open first level button", {0.19f, 0.42f, 0.29f, 0.58f}, levelBlue, 2500},
                          {"padlocks on the locked buttons", {0.32f, 0.42f, 0.72f, 0.58f}, yellow, 2500},
                          {"the orange tab of the first mode", {0.2f, 0.27f, 0.4f, 0.37f}, orange, 3000},
                          {"the green start button", {0.76f, 0.85f, 0.96f, 0.95f}, green, 4000},
                          {"the yellow heading", {0.3f, 0.19f, 0.55f, 0.26f}, yellow, 800},
                      });
  if (HasFatalFailure() || IsSkipped()) return;
  // The first button is open: no padlock on it.
  int total = 0;
  const int padlock = countIn(*levels, {0.2f, 0.44f, 0.28f, 0.56f}, yellow, &total);
  EXPECT_LT(padlock, 200);
}

}  // namespace
}  // namespace tf
