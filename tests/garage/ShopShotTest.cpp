// The shop as a player sees it, drawn offscreen at 640 x 360: the rider on its lit stand
// in the middle of the character view, then beside the gloves grid once the tab is open.
// The pictures are left in the build folder to be looked at when a check fails.
// Skipped where no GL context can be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "tests/garage/ShopWorld.h"
#include "tests/support/OffscreenGl.h"

namespace tf::test {
namespace {

constexpr int kWidth = 640, kHeight = 360;

// A part of the picture, in fractions of its width and height from the top-left.
struct Area {
  float x0, y0, x1, y1;
};

int countIn(const Image& image, const Area& a, const std::function<bool(const Color&)>& test) {
  int n = 0;
  for (int y = static_cast<int>(a.y0 * image.height); y < static_cast<int>(a.y1 * image.height); ++y)
    for (int x = static_cast<int>(a.x0 * image.width); x < static_cast<int>(a.x1 * image.width); ++x)
      n += test(image.pixel(x, y));
  return n;
}

// Colours as they come out lit and blended, loose enough for any shading.
bool jacketBlue(const Color& c) { return c.b > 0.5f && c.g > 0.3f && c.g < 0.55f && c.b > c.r + 0.35f; }
bool helmetRed(const Color& c) { return c.r > 0.5f && c.g < 0.35f * c.r && c.b < 0.35f * c.r; }
bool neonOrange(const Color& c) { return c.r > 0.85f && c.g > 0.4f && c.g < 0.7f && c.b < 0.3f; }
bool coinGold(const Color& c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.35f; }
bool ownedGreen(const Color& c) { return c.g > 0.55f && c.g > c.r + 0.2f && c.g > c.b + 0.2f; }
bool gloveRed(const Color& c) { return helmetRed(c); }
bool panelDark(const Color& c) { return std::max({c.r, c.g, c.b}) < 0.2f; }

class ShopShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    world_ = std::make_unique<ShopWorld>(RunMode::Offscreen, kWidth, kHeight);
    world_->open();
    characterView_ = shoot("OutfitShop_character.png", 2);
    world_->press("Canvas/Tabs/GlovesTab");
    glovesView_ = shoot("OutfitShop_gloves.png", 2);
  }
  static void TearDownTestSuite() { world_.reset(); }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
  }

  // Long frames: the camera's move and the poses only need to have settled, and every
  // frame costs a software-rendered picture.
  static Image shoot(const char* file, double seconds) {
    world_->run(seconds, 0.1f);
    Renderer& renderer = *world_->rt.service<Renderer>();
    const auto dir = std::filesystem::path(TF_BINARY_DIR) / "tests" / "garage";
    std::filesystem::create_directories(dir);
    renderer.saveScreenshot((dir / file).string());
    return renderer.lastFrame();
  }

  static inline std::unique_ptr<ShopWorld> world_;
  static inline std::string skipReason_;
  static inline Image characterView_;
  static inline Image glovesView_;
};

struct Look {
  const char* what;
  Area area;
  bool (*test)(const Color&);
  int minPixels;
};

void expectLooks(const Image& shot, std::initializer_list<Look> looks) {
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  for (const Look& l : looks) EXPECT_GE(countIn(shot, l.area, l.test), l.minPixels) << l.what;
}

TEST_F(ShopShot, TheCharacterViewShowsTheRiderOnItsStandWithArrowsAndBalances) {
  expectLooks(characterView_, {
                                  {"blue jacket in the middle", {0.42f, 0.2f, 0.58f, 0.5f}, jacketBlue, 600},
                                  {"red helmet above it", {0.44f, 0.05f, 0.56f, 0.3f}, helmetRed, 150},
                                  {"the stand's neon ring below", {0.3f, 0.7f, 0.7f, 0.95f}, neonOrange, 400},
                                  {"the coin icon, top right", {0.6f, 0.0f, 0.8f, 0.15f}, coinGold, 80},
                                  {"the left arrow", {0.2f, 0.35f, 0.38f, 0.58f}, coinGold, 200},
                              });
  // The colour tests pick out what they look for: none holds on the dark floor before the stand.
  const Area floor{0.0f, 0.85f, 0.2f, 1.0f};
  for (auto* test : {jacketBlue, helmetRed, neonOrange, coinGold, ownedGreen})
    EXPECT_LT(countIn(characterView_, floor, test), 10);
}

TEST_F(ShopShot, TheGlovesTabShowsItsGridBesideTheRider) {
  expectLooks(glovesView_, {
                               {"the rider's jacket, left of the grid", {0.05f, 0.1f, 0.5f, 0.7f}, jacketBlue, 600},
                               {"the owned first tile's tick band", {0.6f, 0.55f, 0.8f, 0.75f}, ownedGreen, 150},
                               {"the red gloves on the second tile", {0.78f, 0.3f, 0.98f, 0.65f}, gloveRed, 150},
                               {"the grid's dark panel", {0.6f, 0.3f, 0.98f, 0.95f}, panelDark, 2000},
                           });
  // The character view's arrows are gone.
  EXPECT_LT(countIn(glovesView_, {0.2f, 0.35f, 0.38f, 0.58f}, coinGold), 20);
}

}  // namespace
}  // namespace tf::test
