#include <gtest/gtest.h>

#include "platform/render/RenderSettings.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class OffscreenPicture : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Offscreen); }
};

TEST_F(OffscreenPicture, LitRedBoxInFrontOfTheSky) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  Image frame = drawFrame();
  ASSERT_EQ(frame.width, 160);
  ASSERT_EQ(frame.height, 120);
  Color centre = frame.pixel(80, 60);
  EXPECT_GT(centre.r, 0.25f);
  EXPECT_GT(centre.r, centre.g * 2);
  EXPECT_GT(centre.r, centre.b * 2);
  Color top = frame.pixel(80, 2);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(top.b, 0.4f);
}

}  // namespace
}  // namespace tf::test
