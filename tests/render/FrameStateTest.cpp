/*
 * Compares records of what a frame would show, built by one helper that enters a mesh identity, a
 * placement and a colour in that order. One record is the picture shown and the other the next
 * frame; the cases lie on both sides of the tolerance, and the rest cover unequal lengths, NaN and
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/FrameState.h"

namespace tf::test {
namespace {

// The record of what a frame shows: identities match exactly, measured values within a
// tolerance far below a pixel.

FrameState boxAt(Vec3 position, float yawDegrees, Vec4 color, const void* mesh) {
  FrameState s;
  s.exact(mesh);
  // Turns first and moves second, so the yaw is about the box's own centre.
  Mat4 m = glm::translate(Mat4(1), position) * glm::rotate(Mat4(1), glm::radians(yawDegrees), Vec3(0, 1, 0));
  s.placement(m);
  s.color(color);
  return s;
}

TEST(FrameState, ChangesBelowAPixelLookAlikeAndVisibleOnesDoNot) {
  // Just two distinct addresses to stand for meshes; the values are not read.
  int meshA = 0, meshB = 0;
  const Vec3 at{12, 1, -3};
  const Vec4 red{0.8f, 0.1f, 0.1f, 1};
  const FrameState shown = boxAt(at, 30, red, &meshA);
  struct Case {
    const char* what;
    FrameState next;
    bool alike;
  };
  // A tenth of a degree is 0.0017 radians, moving a point one metre out by 1.7 mm; a thousandth of
  // a degree moves it 0.017 mm.
  const Case cases[] = {
      {"the same frame", boxAt(at, 30, red, &meshA), true},
      {"settled by 0.1 mm", boxAt(at + Vec3(1e-4f, 0, 0), 30, red, &meshA), true},
      {"turned by a thousandth of a degree", boxAt(at, 30.001f, red, &meshA), true},
      {"a colour off by a ten-thousandth", boxAt(at, 30, red + Vec4(1e-4f, 0, 0, 0), &meshA), true},
      {"moved by 1 cm", boxAt(at + Vec3(0, 0.01f, 0), 30, red, &meshA), false},
      {"turned by a tenth of a degree", boxAt(at, 30.1f, red, &meshA), false},
      {"a visibly different colour", boxAt(at, 30, Vec4(0.8f, 0.2f, 0.1f, 1), &meshA), false},
      {"another mesh in the same place", boxAt(at, 30, red, &meshB), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.next.looksLike(shown), c.alike) << c.what;
}

TEST(FrameState, MoreOrFewerThingsOrANumberThatIsNoneNeverLookAlike) {
  int mesh = 0;
  FrameState one = boxAt(Vec3(0), 0, Vec4(1), &mesh);
  FrameState two = boxAt(Vec3(0), 0, Vec4(1), &mesh);
  two.exact(&mesh);
  two.placement(Mat4(1));
  // Asked both ways round, since a comparison that ran over the shorter record alone would find
  // these alike.
  EXPECT_FALSE(two.looksLike(one));
  EXPECT_FALSE(one.looksLike(two));

  FrameState broken = boxAt(Vec3(std::numeric_limits<float>::quiet_NaN()), 0, Vec4(1), &mesh);
  // NaN differs from itself, so even the same record must not match.
  EXPECT_FALSE(broken.looksLike(broken)) << "a NaN position draws something undefined; draw it";

  FrameState a, b;
  a.text("00:04");
  b.text("00:05");
  EXPECT_FALSE(b.looksLike(a));
  b.clear();
  b.text("00:04");
  EXPECT_TRUE(b.looksLike(a));
}

}  // namespace
}  // namespace tf::test
