/*
 * Checks with fixed seeds, so that results do not vary by chance, that Random keeps to its ranges,
 * covers them and repeats itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace tf {
namespace {

TEST(RandomTest, IntegerDrawsNeverTakeTheUpperBound) {
  struct Case {
    int a, b;
    std::set<int> all;
  };
  // The last two ranges are empty and reversed, and each must then give its first argument: 4..2
  // yields 4.
  for (Case c : {Case{0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, Case{-2, 1, {-2, -1, 0}}, Case{5, 6, {5}}, Case{3, 3, {3}},
                 Case{4, 2, {4}}}) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.range(c.a, c.b));
    EXPECT_EQ(seen, c.all) << c.a << ".." << c.b;
  }
}

TEST(RandomTest, FloatDrawsStayInsideBothEndsAndSpreadOverTheRange) {
  Random r(3);
  // Both start at the wrong end, so the first draw replaces them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = r.range(0.f, 1.f);
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-3f);
  EXPECT_GT(hi, 1 - 1e-3f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.range(-5.f, 5.f);
    EXPECT_EQ(x, b.range(-5.f, 5.f));
    // One differing draw out of 100 is enough.
    differs |= x != c.range(-5.f, 5.f);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace tf
