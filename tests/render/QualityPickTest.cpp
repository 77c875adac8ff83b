/*
 * Checks which quality level a GL renderer string maps to, first by passing strings straight to
 * qualityForDevice, then by starting a renderer with kQualityForDevice and comparing its level and
 * log line with that same function.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "platform/render/Quality.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

TEST(QualityPick, SoftwareRenderersAndWeakGpusStartOnLow) {
  struct Case {
    const char* renderer;
    int level;
  };
  // The near misses matter: "Mali-G5" starts both a low and a high row, and the AMD string
  // contains "LLVM" as llvmpipe's does.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
      {"softpipe", 0},
      {"Google SwiftShader", 0},
      {"Mali-G31", 0},
      {"Mali-G52 MC2", 0},
      {"Mali-G510 MC2", 2},
      {"Adreno (TM) 306", 0},
      {"PowerVR Rogue GE8320", 0},
      {"Adreno (TM) 650", 2},
      {"Mali-G78", 2},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", 2},
      {"", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(qualityForDevice(c.renderer), c.level) << c.renderer;
}

class QualityPickOffscreen : public RenderFixture {};

TEST_F(QualityPickOffscreen, ARendererLeftToChooseTakesItsDevicesLevelAndSaysSo) {
  startRender(DisplayMode::Offscreen, 160, 120, kQualityForDevice);
  // Needs the context startRender made, so the expected level follows whatever driver runs the
  // test.
  const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(renderer_->quality(), qualityForDevice(device));
  EXPECT_TRUE(rt_->log().contains(std::string("; quality ") + qualitySettings(qualityForDevice(device)).name))
      << "the log names the level picked";
}

TEST_F(QualityPickOffscreen, HeadlessNothingIsDrawnAndTheHighestLevelStands) {
  startRender(DisplayMode::Headless, 160, 120, kQualityForDevice);
  // Levels count from 0.
  EXPECT_EQ(renderer_->quality(), kQualityLevels - 1);
}

}  // namespace
}  // namespace tf::test
