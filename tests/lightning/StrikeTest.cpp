#include <gtest/gtest.h>

#include <set>

#include "lightning/X_LB_Math.h"
#include "platform/core/Describe.h"
#include "tests/lightning/LightningWorld.h"

namespace tf::test {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f, const char* what = "") {
  EXPECT_NEAR(glm::distance(a, b), 0, tolerance) << what << " (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x
                                                 << ", " << b.y << ", " << b.z << ")";
}

const X_LB_Segment& segmentAt(const X_LB_LightningSource& s, size_t bolt, size_t k) {
  return *s.allBolts[bolt]->allSegmentsInBolt[k];
}

// Nothing is lost or doubled in either pool, and every segment is in exactly one place.
void expectPoolsWhole(const X_LB_LightningSource& s) {
  std::set<const void*> seen;
  size_t placed = s.allSegmentsInPool.size();
  for (const auto& ref : s.allSegmentsInPool) EXPECT_TRUE(seen.insert(ref.get()).second) << "a segment pooled twice";
  for (const auto& bolt : s.allBolts) {
    placed += bolt->allSegmentsInBolt.size();
    for (const auto& ref : bolt->allSegmentsInBolt) EXPECT_TRUE(seen.insert(ref.get()).second) << "a segment twice";
  }
  EXPECT_EQ(placed, s.allSegmentsTogether.size());
  std::set<const void*> branches;
  for (const auto& ref : s.allBranchesInPool) EXPECT_TRUE(branches.insert(ref.get()).second) << "a branch pooled twice";
}

TEST(LightningStrike, SegmentCountIsTheLengthOverTheSegmentSizeRoundedHalfToEven) {
  struct Case {
    float length;
    int segments;
  };
  // segmentSize 10, at least 2 segments.
  const Case cases[] = {{25, 2}, {35, 4}, {5, 2}, {45, 4}, {26, 3}, {0, 2}, {100, 10}};
  LightningWorld w;
  const X_LB_LightningSource& s = w.source();
  for (const Case& c : cases) EXPECT_EQ(s.segmentsFor(c.length), c.segments) << c.length << " m";
}

// A strike measures each bolt with the fast root, which reads a shade short: 35 m comes
// out as 34.9995 m, under the half, so that bolt gets 3 segments and not 4.
TEST(LightningStrike, BoltsAreMeasuredWithTheFastRoot) {
  struct Case {
    float distance;
    int segments;
  };
  const Case cases[] = {{25, 2}, {35, 3}, {5, 2}, {36, 4}, {61, 6}};
  for (const Case& c : cases) {
    LightningWorld w;
    w.point("T", {0, -c.distance, 0});
    X_LB_LightningSource& s = w.source({{"targets", {"/T"}}});
    s.Strike();
    w.frames(2);
    EXPECT_EQ(segmentsIn(s, 0), static_cast<size_t>(c.segments)) << c.distance << " m";
    EXPECT_EQ(s.distanceToTarget, Calculator::X_LB_Math::Sqrt2(c.distance * c.distance));
  }
}

TEST(LightningStrike, EachBoltRunsFromThePreviousTargetAndEndsExactlyOnItsOwn) {
  LightningWorld w;
  w.point("T1", {0, -20, 0});
  w.point("T2", {20, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1", "/T2"}}, {"flickeringStrength", 2}});
  s.Strike();
  w.frames(2);
  ASSERT_EQ(segmentsIn(s, 0), 2u);
  ASSERT_EQ(segmentsIn(s, 1), 2u);
  expectNear(segmentAt(s, 0, 0).chainPositioner, {0, 0, 0});
  expectNear(segmentAt(s, 0, 1).endingPoint, {0, -20, 0});
  expectNear(segmentAt(s, 1, 0).chainPositioner, {0, -20, 0});
  expectNear(segmentAt(s, 1, 1).endingPoint, {20, -20, 0});
  // Inner points flicker, within the strength, and segments join up.
  const Vec3 inner = segmentAt(s, 0, 0).endingPoint;
  EXPECT_GT(glm::distance(inner, Vec3(0, -10, 0)), 0);
  for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(inner[axis] - Vec3(0, -10, 0)[axis]), 2.f);
  expectNear(segmentAt(s, 0, 1).chainPositioner, inner);
}

TEST(LightningStrike, AMissingMiddleTargetEmptiesItsBoltAndTheNextRunsFromTheFirst) {
  LightningWorld w;
  w.point("T1", {0, -20, 0});
  w.point("T3", {30, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1", nullptr, "/T3"}}});
  s.Strike();
  w.frames(2);
  ASSERT_EQ(s.allBolts.size(), 3u);
  EXPECT_EQ(segmentsIn(s, 0), 2u);
  EXPECT_EQ(segmentsIn(s, 1), 0u);
  ASSERT_EQ(segmentsIn(s, 2), 3u);
  expectNear(segmentAt(s, 2, 0).chainPositioner, {0, -20, 0});
  expectNear(segmentAt(s, 2, 2).endingPoint, {30, -20, 0});
}

TEST(LightningStrike, AnExhaustedPoolLeavesTheLastBoltsShort) {
  LightningWorld w;
  // 200 m each at 10 m a segment: 60 wanted, 50 in the pool.
  w.point("T1", {0, -200, 0});
  w.point("T2", {200, -200, 0});
  w.point("T3", {400, -200, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1", "/T2", "/T3"}}});
  s.Strike();
  w.frames(2);
  EXPECT_EQ(segmentsIn(s, 0), 20u);
  EXPECT_EQ(segmentsIn(s, 1), 20u);
  EXPECT_EQ(segmentsIn(s, 2), 10u);
  EXPECT_TRUE(s.allSegmentsInPool.empty());
  // The short bolt still ends on its target.
  expectNear(segmentAt(s, 2, 9).endingPoint, {400, -200, 0});
  w.frames(5);
  expectPoolsWhole(s);
}

TEST(LightningStrike, TheLastBoltsLastSegmentGetsTheEndCap) {
  LightningWorld w;
  w.point("T1", {0, -20, 0});
  w.point("T2", {20, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1", "/T2"}}});
  s.Strike();
  w.frames(2);
  for (size_t b = 0; b < 2; ++b)
    for (size_t k = 0; k < 2; ++k) {
      const float cap = b == 1 && k == 1 ? 0.5f : 1.f;
      EXPECT_EQ(segmentAt(s, b, k).point2->transform().localScale(), Vec3(cap)) << b << ", " << k;
    }
  EXPECT_EQ(s.lastSegmentForEndCap.get(), &segmentAt(s, 1, 1));
}

TEST(LightningStrike, RemovingTargetsMidStrikeClearsTheSurplusBoltsAndDropsTheEndCap) {
  LightningWorld w;
  w.point("T1", {0, -20, 0});
  w.point("T2", {20, -20, 0});
  w.point("T3", {40, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1", "/T2", "/T3"}}});
  s.Strike();
  w.frames(2);
  ASSERT_EQ(segmentsIn(s, 2), 2u);
  s.targets.resize(1);
  w.frames(1);
  EXPECT_EQ(s.allBolts.size(), 3u) << "bolts are kept";
  EXPECT_EQ(segmentsIn(s, 0), 2u);
  EXPECT_EQ(segmentsIn(s, 1), 0u);
  EXPECT_EQ(segmentsIn(s, 2), 0u);
  EXPECT_FALSE(s.lastSegmentForEndCap) << "the last bolt is empty";
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(segmentAt(s, 0, k).point2->transform().localScale(), Vec3(1));
  expectPoolsWhole(s);
  // And a target added again gets its bolt back.
  s.targets.push_back(w.scene->find("/T2"));
  w.frames(1);
  EXPECT_EQ(segmentsIn(s, 1), 2u);
}

TEST(LightningStrike, AGrowingTargetListGetsNewBolts) {
  LightningWorld w;
  w.point("T1", {0, -20, 0});
  w.point("T2", {20, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T1"}}});
  s.Strike();
  w.frames(1);
  s.targets.push_back(w.scene->find("/T2"));
  w.frames(1);
  ASSERT_EQ(s.allBolts.size(), 2u);
  EXPECT_EQ(segmentsIn(s, 1), 2u);
  EXPECT_EQ(s.allBolts[1]->lightningSource.get(), &s);
}

TEST(LightningStrike, ASingleStrikeEndsATenthOfASecondLater) {
  LightningWorld w;
  w.point("T", {0, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}});
  w.frames(3);
  s.StrikeOnce();
  w.frames(5);  // 0.083 s
  EXPECT_TRUE(s.strike);
  EXPECT_TRUE(s.striking);
  EXPECT_EQ(segmentsIn(s, 0), 2u);
  w.frames(2);  // 0.117 s
  EXPECT_FALSE(s.strike);
  EXPECT_FALSE(s.striking);
  EXPECT_FALSE(s.strikeBool);
  EXPECT_FALSE(s.mainLight->enabled());
  EXPECT_TRUE(s.flickeringOffsets.empty());
}

// At the end of a strike the segments fade out over 0.3 s in the fade texture, or,
// without the fade, go back to the pool in the very frame the strike ends.
TEST(LightningStrike, SegmentsFadeOutOrVanishAtTheEndOfAStrike) {
  for (bool fadeEffect : {false, true}) {
    SCOPED_TRACE(fadeEffect);
    LightningWorld w;
    w.point("T", {0, -40, 0});
    X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"fadeEffect", fadeEffect}});
    s.Strike();
    w.frames(3);
    ASSERT_EQ(segmentsIn(s, 0), 4u);
    const X_LB_Segment& first = segmentAt(s, 0, 0);
    s.Strike();
    w.frames(1);  // the tick that sees the strike off ends it
    EXPECT_FALSE(s.striking);
    if (fadeEffect) {
      EXPECT_EQ(segmentsIn(s, 0), 4u) << "fading, still in the bolt";
      EXPECT_TRUE(first.fading);
      EXPECT_FALSE(first.lamp->enabled());
      w.frames(9);  // 0.15 s: half-way
      EXPECT_EQ(first.material->mainTexture, s.textureFade);
      EXPECT_GT(first.material->color.a, 0.4f);
      EXPECT_LT(first.material->color.a, 0.6f);
      w.frames(6);  // 0.25 s
      EXPECT_EQ(segmentsIn(s, 0), 4u);
      w.frames(6);  // 0.35 s
    }
    EXPECT_EQ(s.allSegmentsInPool.size(), s.allSegmentsTogether.size());
    EXPECT_EQ(segmentsIn(s, 0), 0u);
    EXPECT_FALSE(first.fading);
    EXPECT_EQ(first.material->color.a, 1) << "ready for the next strike";
    EXPECT_EQ(first.material->mainTexture, first.textureStyle);
    expectPoolsWhole(s);
  }
}

// Every segment the bolt took for this strike is drawn in full: none still fades from
// an earlier strike, so each ticks, shows and lights up.
void expectNoneFading(const X_LB_LightningSource& s, size_t bolt) {
  for (const auto& g : s.allBolts[bolt]->allSegmentsInBolt) {
    EXPECT_FALSE(g->fading);
    EXPECT_EQ(g->material->color.a, 1);
  }
}

// A new strike that needs fewer segments sends back some that still fade from the
// last one, and another bolt takes them from the pool in the same tick: their fade
// ends there, and they come back to the pool once, not again when it would have ended.
TEST(LightningStrike, SegmentsTakenBackWhileFadingStopFadingAndReturnOnce) {
  LightningWorld w;
  w.point("Far", {0, -100, 0});
  w.point("Near", {0, -20, 0});
  w.point("Beyond", {20, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/Far"}}, {"numberOfSegmentsInPool", 10}});
  s.Strike();
  w.frames(2);
  ASSERT_EQ(segmentsIn(s, 0), 10u);
  s.Strike();
  w.frames(2);  // all ten fading
  s.targets = {w.scene->find("/Near"), w.scene->find("/Beyond")};
  s.Strike();
  w.frames(1);
  ASSERT_EQ(segmentsIn(s, 1), 2u) << "the second bolt took two of the eight sent back";
  expectNoneFading(s, 1);
  for (int i = 0; i < 30; ++i) {
    w.frames(1);
    expectPoolsWhole(s);
    EXPECT_EQ(segmentsIn(s, 1), 2u) << "frame " << i;
  }
}

// Two single strikes 0.05 s apart end twice while the segments fade: one fade each.
// A second fade would still run when the segment serves the next strike, dim it and
// at its end pull it out of that strike.
TEST(LightningStrike, ASecondEndOfStrikeWhileFadingStartsNoSecondFade) {
  LightningWorld w;
  w.point("T", {0, -20, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"numberOfSegmentsInPool", 2}});
  s.StrikeOnce();
  w.frames(3);
  s.StrikeOnce();
  // The next strike begins the moment the segments are back from their fade.
  for (int i = 0; i < 60 && s.allSegmentsInPool.size() < 2; ++i) w.frames(1);
  ASSERT_EQ(s.allSegmentsInPool.size(), 2u);
  s.Strike();
  for (int i = 0; i < 30; ++i) {
    w.frames(1);
    EXPECT_EQ(segmentsIn(s, 0), 2u) << "frame " << i;
    expectNoneFading(s, 0);
  }
}

// Random single strikes at every tick pile up ends of strike while segments fade.
TEST(LightningStrike, RandomStrikesAtEveryTickKeepThePoolsWhole) {
  LightningWorld w;
  w.point("T", {0, -40, 0});
  X_LB_LightningSource& s =
      w.source({{"targets", {"/T"}}, {"strikeRandomly", true}, {"strikeRandomlyRate", 1}, {"branchAmount", 30}});
  for (int i = 0; i < 120; ++i) {
    w.frames(1);
    expectPoolsWhole(s);
  }
  s.StrikeRandomly();
  w.frames(40);
  EXPECT_FALSE(s.striking);
  EXPECT_EQ(s.allSegmentsInPool.size(), s.allSegmentsTogether.size());
  EXPECT_EQ(s.allBranchesInPool.size(), s.allBranchesTogether.size());
  expectPoolsWhole(s);
}

TEST(LightningStrike, RandomStrikesComeAtEveryTickAtRateOneAndNeverAtAHugeRate) {
  struct Case {
    int rate;
    int strikes;  // of 30 ticks
  };
  for (const Case c : {Case{1, 30}, Case{1000000000, 0}}) {
    SCOPED_TRACE(c.rate);
    LightningWorld w;
    w.point("T", {0, -20, 0});
    X_LB_LightningSource& s =
        w.source({{"targets", {"/T"}}, {"strikeRandomly", true}, {"strikeRandomlyRate", c.rate}, {"soundOn", true}});
    // Each random strike plays a flicker at a pitch of its own.
    int strikes = 0, struck = 0;
    float pitch = s.sound->pitch;
    for (int tick = 0; tick < 30; ++tick) {
      w.frames(1);
      strikes += s.sound->pitch != pitch;
      pitch = s.sound->pitch;
      struck += segmentsIn(s, 0) > 0;
    }
    EXPECT_EQ(strikes, c.strikes);
    EXPECT_EQ(struck > 0, c.strikes > 0) << "bolts shown in " << struck << " frames";
  }
}

// The tick waits in scaled time: a paused level (time scale 0.1) ticks ten times
// slower. Every tick draws new offsets, so each tick moves the inner chain points.
TEST(LightningStrike, APauseSlowsTheTicksTenfold) {
  struct Case {
    float timeScale;
    int ticks;  // in 60 frames at framerate 30
  };
  for (const Case c : {Case{1, 30}, Case{0.1f, 3}}) {
    SCOPED_TRACE(c.timeScale);
    LightningWorld w;
    w.point("T", {0, -30, 0});
    X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"framerate", 30}});
    s.Strike();
    w.frames(2);
    w.rt.time().timeScale = c.timeScale;
    int ticks = 0;
    Vec3 last = segmentAt(s, 0, 0).endingPoint;
    for (int i = 0; i < 60; ++i) {
      w.frames(1);
      const Vec3 now = segmentAt(s, 0, 0).endingPoint;
      ticks += now != last;
      last = now;
    }
    EXPECT_NEAR(ticks, c.ticks, 1);
  }
}

// Offsets kept for the whole strike were made for the first bolt; a longer bolt
// after it needs more points than they hold, and gets fresh ones for the rest.
TEST(LightningStrike, FrozenOffsetsGiveALongerLaterBoltFreshPoints) {
  LightningWorld w;
  w.point("Near", {0, -20, 0});    // 2 segments: 3 points
  w.point("Far", {100, -20, 0});  // 10 segments: 11 points
  X_LB_LightningSource& s = w.source({{"targets", {"/Near", "/Far"}}, {"freezeShape", true}});
  s.Strike();
  w.frames(1);
  ASSERT_EQ(segmentsIn(s, 1), 10u);
  EXPECT_GE(s.flickeringOffsets.size(), 10u) << "an offset for each inner point, 1 to 9";
  std::vector<Vec3> shape;
  for (size_t k = 0; k < 10; ++k) {
    const X_LB_Segment& g = segmentAt(s, 1, k);
    shape.push_back(g.endingPoint);
    // Points 3 to 9 lie past the three kept offsets.
    if (k >= 2 && k < 9) {
      EXPECT_GT(glm::distance(g.endingPoint, Vec3(10.f * (k + 1), -20, 0)), 0.01f) << k + 1;
    }
  }
  expectNear(segmentAt(s, 1, 0).chainPositioner, {0, -20, 0});
  expectNear(shape.back(), {100, -20, 0});
  expectNear(segmentAt(s, 0, 1).endingPoint, {0, -20, 0}, 1e-3f, "the short bolt still ends on its target");
  w.frames(5);
  for (size_t k = 0; k < 10; ++k) expectNear(segmentAt(s, 1, k).endingPoint, shape[k], 1e-5f);
}

struct HitCounter : Component {
  TF_COMPONENT(HitCounter) { c.TF_OP(Hit); }
  int hits = 0;
  void Hit() { ++hits; }
};

TEST(LightningStrike, TheTargetIsCalledByNameAtEveryTickWhileStruck) {
  struct Case {
    Json calls, flags;
    int hits;  // in 10 ticks
  };
  const Case cases[] = {
      {{"Hit"}, {true}, 10},
      {{"Hit"}, {false}, 0},
      {{"NoSuchOperation"}, {true}, 0},
      {Json::array(), Json::array(), 0},  // lists shorter than the targets: no call, no harm
  };
  for (const Case& c : cases) {
    LightningWorld w;
    w.rt.types().add<HitCounter>();
    auto* counter = w.point("T", {0, -20, 0}).addComponent<HitCounter>();
    X_LB_LightningSource& s =
        w.source({{"targets", {"/T"}}, {"callMethodOnImpact", c.calls}, {"callMethodOnImpactBool", c.flags}});
    s.Strike();
    w.frames(10);
    EXPECT_EQ(counter->hits, c.hits) << c.calls.dump() << " " << c.flags.dump();
  }
}

}  // namespace
}  // namespace tf::test
