// The avatar chooser and the main menu as a player sees them: the game binary draws them
// offscreen at 1280 x 720 and saves screenshots (left in the build folder to look at).
// Skipped where no GL context can be made.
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

// The game is run twice for the whole suite, once stopping on the avatar chooser and once on the
// main menu, and the tests only read the two saved images. An element counts as present when
// enough pixels inside its box pass a loose colour test; the boxes are given as fractions of the
// width and height. Both images must therefore exist before a test body looks at them, and nothing
// a test does may alter them for the next.
constexpr int kWidth = 1280, kHeight = 720;  // px

// The name is entered at once, so the main menu is up before the daily reward comes.
constexpr const char* kNameScript = R"([
  {"at": 3.3, "call": "/UI/AvatarSelection/Name", "operation": "SetText", "argument": "Rider"},
  {"at": 3.4, "click": "/UI/AvatarSelection/Go"}
])";

using test::Area;
using test::countIn;

// The margin of 0.2 over both other channels keeps white and yellow out: (0.9, 0.8, 0.1) is bright
// in green but has more red, so it fails.
bool green(const Color& c) { return c.g > 0.6f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool yellow(const Color& c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.35f; }
bool red(const Color& c) { return c.r > 0.7f && c.g < 0.5f && c.b < 0.45f; }
bool white(const Color& c) { return std::min({c.r, c.g, c.b}) > 0.85f; }
bool blue(const Color& c) { return c.b > 0.6f && c.b > c.r + 0.3f; }
// This range overlaps its neighbours: (0.9, 0.6, 0.1) is also yellow, and (0.9, 0.45, 0.1) is also
// red. The box has to single out the element, not the colour alone.
bool orange(const Color& c) { return c.r > 0.8f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f; }
// The cap of 0.55 on blue keeps this apart from blue(), which needs more than 0.6.
bool navy(const Color& c) { return c.b > c.r + 0.05f && c.b < 0.55f && c.r < 0.3f; }

struct Check {
  const char* what;
  Area area;
  bool (*test)(const Color&);
  float minShare;  // of the area's pixels
  // An absolute floor beside the share; 0 leaves the decision to the share.
  int minPixels;
};

void expectAll(const Image& shot, std::initializer_list<Check> checks) {
  for (const Check& c : checks) {
    int total = 0;
    int n = countIn(shot, c.area, c.test, &total);
    EXPECT_GE(n, c.minPixels) << c.what;
    EXPECT_GE(static_cast<float>(n), c.minShare * static_cast<float>(total)) << c.what << ": " << n << " of " << total;
  }
}

class MenuShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = test::noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    // The process id keeps runs going on at the same time out of each other's stores.
    fs::path dir = fs::temp_directory_path() / ("tf_menushot_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "name.json") << kNameScript;
    const fs::path out = fs::path(TF_BINARY_DIR) / "tests" / "frontend";
    avatars_ = shoot("--seconds 4", dir / "avatars", out / "MainMenu_avatars.png");
    // Go is clicked at 3.4 s and the run lasts 4.2 s, which leaves 0.8 s for the menu to come up.
    menu_ = shoot("--seconds 4.2 --script " + (dir / "name.json").string(), dir / "menu", out / "MainMenu_menu.png");
    fs::remove_all(dir);
  }
  static std::optional<Image> shoot(const std::string& args, const fs::path& data, const fs::path& shot) {
    return test::shootScene("MainMenu", kWidth, kHeight, args, data, shot, &failures_);
  }
  void expectShot(const std::optional<Image>& shot) {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
    ASSERT_TRUE(shot) << failures_;
    ASSERT_EQ(shot->width, kWidth);
    ASSERT_EQ(shot->height, kHeight);
  }
  static inline std::string skipReason_, failures_;
  static inline std::optional<Image> avatars_, menu_;
};

TEST_F(MenuShot, TheAvatarChooserShowsItsTitleThePortraitArrowsNameFieldAndGo) {
  expectShot(avatars_);
  // The portrait has both limits: its box holds about 66,000 pixels, so the share of 0.1 asks for
  // some 6,600 and is the stricter one.
  expectAll(*avatars_, {
                           {"red title ribbon", {0.33f, 0.07f, 0.67f, 0.09f}, red, 0.6f, 0},
                           {"blue portrait", {0.40f, 0.24f, 0.60f, 0.60f}, blue, 0.1f, 2000},
                           {"yellow left arrow", {0.26f, 0.36f, 0.34f, 0.47f}, yellow, 0.2f, 0},
                           {"yellow right arrow", {0.66f, 0.36f, 0.74f, 0.47f}, yellow, 0.2f, 0},
                           {"white name field", {0.27f, 0.72f, 0.60f, 0.78f}, white, 0.6f, 0},
                           {"green GO button", {0.65f, 0.72f, 0.76f, 0.74f}, green, 0.6f, 0},
                       });
}

TEST_F(MenuShot, TheMainMenuShowsLogoPlayButtonProfileCoinsAndTheIconRow) {
  expectShot(menu_);
  // Thin lettering fills little of its box, so the labels are judged by count alone: 400 of about
  // 27,600 pixels.
  expectAll(*menu_, {
                        {"yellow logo", {0.32f, 0.08f, 0.68f, 0.22f}, yellow, 0.25f, 0},
                        {"green PLAY button", {0.38f, 0.45f, 0.62f, 0.48f}, green, 0.7f, 0},
                        {"navy profile panel", {0.10f, 0.04f, 0.24f, 0.10f}, navy, 0.4f, 0},
                        {"gold coin", {0.745f, 0.035f, 0.79f, 0.11f}, yellow, 0.3f, 0},
                        {"orange daily button", {0.20f, 0.79f, 0.28f, 0.90f}, orange, 0.2f, 0},
                        {"green shop button", {0.31f, 0.79f, 0.38f, 0.90f}, green, 0.2f, 0},
                        {"white labels under the icons", {0.20f, 0.92f, 0.80f, 0.97f}, white, 0, 400},
                    });
}

// The colour tests pick out what they look for: none holds for the sky above the hills.
TEST_F(MenuShot, TheSkyBehindTheMenuHoldsNoneOfTheColoursLookedFor) {
  expectShot(menu_);
  const Area sky{0.02f, 0.20f, 0.28f, 0.32f};
  // Under half a percent may match, which is about 143 of the box's 28,700 pixels, so a few stray
  // ones do no harm.
  for (auto* test : {green, red, white, blue, orange}) {
    int total = 0;
    const int n = countIn(*menu_, sky, test, &total);
    EXPECT_LT(n, total / 200);
  }
}

}  // namespace
}  // namespace tf
