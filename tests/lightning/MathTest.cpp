#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "lightning/X_LB_Math.h"

namespace tf::test {
namespace {

using Calculator::X_LB_Math;

// The steps as written for the effect, on a copy of the float's bytes.
uint32_t bitsOf(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}
float floatOf(uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
float stepsSqrt(float z) {
  int32_t i = static_cast<int32_t>(bitsOf(z));
  i -= 0x800000;
  i >>= 1;
  i += 0x20000000;
  return floatOf(static_cast<uint32_t>(i));
}
float stepsSqrt2(float z) {
  const float xhalf = 0.5f * z;
  const int32_t i = 0x5F375A86 - (static_cast<int32_t>(bitsOf(z)) >> 1);
  float y = floatOf(static_cast<uint32_t>(i));
  y = y * (1.5f - y * (y * xhalf));
  return y * z;
}

TEST(X_LB_Math, SquareRootsAreZeroForZeroAndCloseElsewhere) {
  struct Case {
    float z;
    float root;       // expected
    float tolerance;  // relative; 0: exactly
  };
  auto check = [](const char* name, float (*root)(float), std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const float r = root(c.z);
      if (c.tolerance == 0)
        EXPECT_EQ(r, c.root) << name << "(" << c.z << ")";
      else
        EXPECT_NEAR(r, c.root, c.root * c.tolerance) << name << "(" << c.z << ")";
    }
  };
  check("Sqrt2", X_LB_Math::Sqrt2,
        {{0, 0, 0}, {100, 10, 0.002f}, {625, 25, 0.002f}, {1e-4f, 1e-2f, 0.002f}, {1e6f, 1e3f, 0.002f}});
  check("Sqrt", X_LB_Math::Sqrt, {{0, 0, 0}, {4, 2, 0}, {16, 4, 0}, {100, 10, 0.06f}, {2, std::sqrt(2.f), 0.065f}});
}

// The scratch word is converted with bit casts instead of read through a union; the
// roots must come out bit for bit as the integer steps give them.
TEST(X_LB_Math, RootsKeepEveryBitOfTheIntegerSteps) {
  for (float z : {1e-30f, 0.001f, 0.5f, 1.f, 2.f, 3.f, 100.f, 625.f, 1225.f, 12345.678f, 3e30f}) {
    EXPECT_EQ(bitsOf(X_LB_Math::Sqrt2(z)), bitsOf(stepsSqrt2(z))) << z;
    EXPECT_EQ(bitsOf(X_LB_Math::Sqrt(z)), bitsOf(stepsSqrt(z))) << z;
    // Both views of the scratch word agree after every call.
    EXPECT_EQ(bitsOf(X_LB_Math::_u.f), static_cast<uint32_t>(X_LB_Math::_u.tmp));
  }
}

TEST(X_LB_Math, NormalizeGivesUnitLengthAndLeavesZeroAtZero) {
  const Vec3 n = X_LB_Math::Normalize({3, 0, 4});
  EXPECT_NEAR(n.x, 0.6f, 0.002f);
  EXPECT_NEAR(n.z, 0.8f, 0.002f);
  EXPECT_EQ(n.y, 0);
  const Vec3 zero = X_LB_Math::Normalize(Vec3(0));
  EXPECT_EQ(zero, Vec3(0)) << "not NaN from 0 / 0";
}

}  // namespace
}  // namespace tf::test
