// The Storm scene as the game binary draws it offscreen, twice: 1.05 s in, while the
// timed bolt strikes the rod (it strikes at 1, 4 and 7 s and lasts 0.1 s), and 0.6 s
// in, before its first strike. The night sky is dark except for the bolts; the ground
// around the rod is lit while the bolt hits it; the magenta stream between the two
// coils burns in both. Skipped where no GL context can be made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "tests/lightning/LightningWorld.h"
#include "tests/support/GameProcess.h"
#include "tests/support/OffscreenGl.h"

namespace tf::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 540;  // px

std::optional<Image> shoot(const std::string& seconds, std::string* output) {
  const fs::path shot = fs::path(TF_BINARY_DIR) / "tests" / "lightning" / ("Storm_" + seconds + "s.png");
  fs::remove(shot);
  const fs::path data = fs::temp_directory_path() / ("tf_stormshot_" + std::to_string(getpid()));
  GameRun run = runGame("--offscreen --scene Storm --seconds " + seconds + " --width " + std::to_string(kWidth) +
                        " --height " + std::to_string(kHeight) + " --data-dir " + data.string() + " --screenshot " +
                        shot.string());
  fs::remove_all(data);
  *output = run.output;
  if (run.code != 0) return std::nullopt;
  return decodeImage(readWholeFile(shot));
}

// Where a point of the scene lands in the picture, in pixels from the top-left, as the
// scene's own camera sees it.
struct Projection {
  Mat4 viewProj;
  Vec2 operator()(const Vec3& world) const {
    Vec4 clip = viewProj * Vec4(world, 1);
    Vec2 ndc = Vec2(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * kWidth, (1 - ndc.y) * 0.5f * kHeight};
  }
};

// Pixels of a rectangle (in pixels from the top-left) that pass the test, and the
// mean luminance there.
struct Area {
  int x0, y0, x1, y1;
  int count(const Image& image, const std::function<bool(const Color&)>& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(image.pixel(x, y));
    return n;
  }
  float meanLuminance(const Image& image) const {
    float sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) sum += luminance(image.pixel(x, y));
    return sum / static_cast<float>((x1 - x0) * (y1 - y0));
  }
  int size() const { return (x1 - x0) * (y1 - y0); }
};

class StormShot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (auto why = noOffscreenGl()) {
      skipReason_ = *why;
      return;
    }
    striking_ = shoot("1.05", &output_);
    between_ = shoot("0.6", &output_);
    // The scene's camera and the rod, read from the scene itself.
    LightningWorld w;
    std::string error;
    if (!w.rt.loadSceneNow("Storm", &error)) {
      output_ += error;
      return;
    }
    Camera* camera = Camera::main(*w.rt.scene());
    project_ = Projection{camera->projectionMatrix(static_cast<float>(kWidth) / kHeight) * camera->viewMatrix()};
    rodFoot_ = project_(w.rt.scene()->find("/Lightning Rod")->transform().position());
    rodTop_ = project_(w.rt.scene()->find("/Rod Tip")->transform().position());
  }
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no offscreen GL here: " << skipReason_;
    ASSERT_TRUE(striking_ && between_) << output_;
    ASSERT_EQ(striking_->width, kWidth);
    ASSERT_EQ(between_->height, kHeight);
  }
  static inline std::string skipReason_, output_;
  static inline std::optional<Image> striking_, between_;
  static inline Projection project_;
  static inline Vec2 rodFoot_, rodTop_;
};

bool boltWhite(const Color& c) { return std::min({c.r, c.g, c.b}) > 0.8f; }
bool streamMagenta(const Color& c) { return c.r > 0.6f && c.b > 0.6f && c.g < 0.45f; }
bool nightSky(const Color& c) { return luminance(c) < 0.08f; }

TEST_F(StormShot, TheBoltShinesWhiteInTheNightSkyAboveTheRod) {
  // The sky above the rod, where the bolt comes down from the clouds.
  const int x = static_cast<int>(rodTop_.x);
  const Area column{x - 80, 0, x + 80, static_cast<int>(rodTop_.y) - 20};
  ASSERT_GT(column.size(), 0);
  EXPECT_GT(column.count(*striking_, boltWhite), 250) << "the strike";
  EXPECT_LT(column.count(*between_, boltWhite), 20) << "before it";
  // Everywhere else in the upper sky it is night.
  const Area sky{0, 0, kWidth, kHeight / 4};
  EXPECT_GT(sky.count(*striking_, nightSky), sky.size() * 85 / 100);
  EXPECT_GT(sky.count(*between_, nightSky), sky.size() * 95 / 100);
}

TEST_F(StormShot, TheGroundAroundTheRodIsLitWhileTheBoltHitsIt) {
  // A patch of ground beside and behind the rod's foot.
  const Area patch{static_cast<int>(rodFoot_.x) - 100, static_cast<int>(rodFoot_.y) - 30,
                   static_cast<int>(rodFoot_.x) + 100, static_cast<int>(rodFoot_.y) - 4};
  const float lit = patch.meanLuminance(*striking_);
  const float dark = patch.meanLuminance(*between_);
  EXPECT_GT(lit, dark * 1.5f) << lit << " against " << dark;
  EXPECT_GT(lit - dark, 0.05f);
}

TEST_F(StormShot, TheStreamBurnsBetweenTheCoilsInBothPictures) {
  // The band of sky and ground along the line from one coil to the other.
  const Area band{kWidth / 4, kHeight / 4, kWidth * 3 / 4, kHeight / 2};
  EXPECT_GT(band.count(*striking_, streamMagenta), 300);
  EXPECT_GT(band.count(*between_, streamMagenta), 300);
}

}  // namespace
}  // namespace tf::test
