/*
 * Strikes a source at a target below it, runs frames of 1/60 s and looks at the segments and
 * branches that come out. Both kinds are taken from pools and put back, so the helpers find the
 * ones in use by filtering the source's full lists for active objects. With 10 m segments the
 * length of the bolt sets how many there are, and the checks cover their strips, colours, lamps,
 * streaming, branches and the way back to the pool.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/lightning/LightningWorld.h"

namespace tf::test {
namespace {

std::vector<const X_LB_Segment*> activeSegments(const X_LB_LightningSource& s) {
  std::vector<const X_LB_Segment*> out;
  for (const auto& g : s.allSegmentsTogether)
    if (g->object().activeInHierarchy()) out.push_back(g.get());
  return out;
}

// The result is a snapshot: a branch goes back to the pool after about six frames, so callers ask
// again after each frame.
std::vector<const X_LB_Branch*> activeBranches(const X_LB_LightningSource& s) {
  std::vector<const X_LB_Branch*> out;
  for (const auto& b : s.allBranchesTogether)
    if (b->object().activeInHierarchy()) out.push_back(b.get());
  return out;
}

// What the template promises: placing point2 stretches the visible strip to it.
TEST(LightningSegment, ItsStripReachesFromItsOriginToPointTwo) {
  LightningWorld w;
  w.point("T", {10, -40, 5});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"flickeringStrength", 3}});
  s.Strike();
  w.frames(3);
  const auto segments = activeSegments(s);
  // The target is sqrt(100 + 1600 + 25), about 41.5 m away, which makes 4 segments of 10 m.
  ASSERT_EQ(segments.size(), 4u);
  for (const X_LB_Segment* g : segments) {
    const Transform& strip = *g->transform().find("Strip");
    // The strip runs from -0.5 to 0.5 along its own x axis, so these two points are its ends in
    // world space.
    const Vec3 a = strip.transformPoint({-0.5f, 0, 0});
    const Vec3 b = strip.transformPoint({0.5f, 0, 0});
    EXPECT_NEAR(glm::distance(a, g->chainPositioner), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(b, g->point2->transform().position()), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(b, g->endingPoint), 0, 1e-3f);
    EXPECT_NEAR(g->segmentLength, glm::distance(g->chainPositioner, g->endingPoint), 1e-3f);
  }
}

// Segments sprout branches in proportion to branchAmount and their length, and light
// their lamps only when lightSize is positive.
TEST(LightningSegment, BranchAmountAndLightSizeSwitchBranchesAndLamps) {
  struct Case {
    float branchAmount, lightSize;
    bool branches, lamps;
  };
  // Each row turns one feature on and the other off, so a segment that tied lamps to branchAmount,
  // or branches to lightSize, would fail.
  for (const Case c : {Case{0, 20, false, true}, Case{30, 0, true, false}}) {
    SCOPED_TRACE(c.branchAmount);
    LightningWorld w;
    w.point("T", {0, -40, 0});
    X_LB_LightningSource& s =
        w.source({{"targets", {"/T"}}, {"branchAmount", c.branchAmount}, {"lightSize", c.lightSize}});
    s.Strike();
    int sprouted = 0;
    for (int i = 0; i < 60; ++i) {
      w.frames(1);
      // Summed over a second because a branch lives only about 0.1 s and one look could miss it. A
      // branch counts once for each frame it is out, so only zero or not matters.
      sprouted += static_cast<int>(activeBranches(s).size());
    }
    EXPECT_EQ(sprouted > 0, c.branches);
    for (const X_LB_Segment* g : activeSegments(s)) {
      EXPECT_EQ(g->lamp->enabled(), c.lamps);
      if (c.lamps) {
        EXPECT_EQ(g->lamp->range, c.lightSize);
      }
    }
    EXPECT_EQ(s.mainLight->enabled(), c.lamps);
  }
}

TEST(LightningSegment, ANewColourReachesTheSegmentsAtTheirNextTickButNotTheBranches) {
  LightningWorld w;
  w.point("T", {0, -40, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"branchAmount", 50}, {"color", {1, 0, 0, 1}}});
  s.Strike();
  const X_LB_Branch* branch = nullptr;
  for (int i = 0; i < 60 && !branch; ++i) {
    w.frames(1);
    if (!activeBranches(s).empty()) branch = activeBranches(s).front();
  }
  ASSERT_TRUE(branch) << "no branch sprouted";
  s.color = {0, 0, 1, 0.5f};
  w.frames(1);
  for (const X_LB_Segment* g : activeSegments(s)) {
    EXPECT_EQ(g->material->color, (Color{0, 0, 1, 1})) << "alpha is always 1 on a segment";
    EXPECT_EQ(g->lamp->color, (Color{0, 0, 1, 0.5f}));
  }
  // The extra frame may have sent the branch back to the pool; its colour is checked only while it
  // is still out.
  if (branch->object().activeInHierarchy()) {
    EXPECT_EQ(branch->material->color, (Color{1, 0, 0, 1}));
  }
}

TEST(LightningSegment, AnEmptyBranchPoolKeepsTheSegmentsStreaming) {
  LightningWorld w;
  w.point("T", {0, -40, 0});
  X_LB_LightningSource& s = w.source(
      {{"targets", {"/T"}}, {"numberOfBranchesInPool", 0}, {"branchAmount", 50}, {"streamingSpeed", 3}});
  s.Strike();
  w.frames(1);
  const auto segments = activeSegments(s);
  ASSERT_FALSE(segments.empty());
  // Measured from here because the first frame may have moved the texture already. Segments that
  // stopped when no branch could be had would fall short of the 1.5.
  const float before = segments.front()->material->textureOffset.x;
  w.frames(30);
  // 3 texture lengths a second for half a second of ticks.
  EXPECT_NEAR(segments.front()->material->textureOffset.x - before, 1.5f, 0.01f);
  for (const X_LB_Segment* g : segments)
    EXPECT_LE(g->branchCreationCounter, s.branchCreationMoment) << "the counter starts over without a branch";
}

// Every pooled branch bends its joints once, each its own way, and keeps that shape.
TEST(LightningSegment, BranchesKeepTheirOwnCrookedShapesAndLiveATenthOfASecond) {
  LightningWorld w;
  w.point("T", {0, -40, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}, {"branchAmount", 50}});
  // The template's straight joint chain, as the branch found it.
  const std::vector<Vec3> straight = {{0.4f, 0, 0}, {0.4f, 0.05f, 0}, {0.4f, -0.05f, 0}};
  std::set<std::vector<float>> shapes;
  auto shapeOf = [](const X_LB_Branch& b) {
    std::vector<float> out;
    for (const ObjectRef& p : b.points) {
      const Vec3 v = p->transform().localPosition();
      out.insert(out.end(), {v.x, v.y, v.z});
    }
    return out;
  };
  std::vector<std::vector<float>> before;
  // No frame has run yet, so the bends must be there once the source is built. Each shape is
  // flattened to nine floats, three joints by three axes, for the set to count distinct ones.
  for (const auto& b : s.allBranchesTogether) {
    ASSERT_EQ(b->points.size(), straight.size());
    EXPECT_EQ(b->sceleton->name(), "joint2");
    for (size_t k = 0; k < straight.size(); ++k) {
      const Vec3 d = b->points[k]->transform().localPosition() - straight[k];
      for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::fabs(d[axis]), b->w + 1e-6f);
    }
    shapes.insert(shapeOf(*b));
    before.push_back(shapeOf(*b));
  }
  EXPECT_EQ(shapes.size(), s.allBranchesTogether.size()) << "each branch is bent its own way";

  s.Strike();
  // A branch that sprouts is back in the pool after 0.1 s of ticks.
  const X_LB_Branch* watched = nullptr;
  int sprouted = 0;
  for (int i = 0; i < 60 && !watched; ++i) {
    w.frames(1);
    if (!activeBranches(s).empty()) watched = activeBranches(s).front();
  }
  ASSERT_TRUE(watched);
  // 0.1 s at 60 frames a second is 6 frames; the cap of 30 ends the loop if the branch never goes
  // back.
  while (watched->object().activeInHierarchy() && sprouted < 30) {
    w.frames(1);
    ++sprouted;
  }
  EXPECT_NEAR(sprouted, 6, 1) << "frames alive";
  for (size_t i = 0; i < s.allBranchesTogether.size(); ++i)
    EXPECT_EQ(shapeOf(*s.allBranchesTogether[i]), before[i]) << "the shape is fixed";
}

TEST(LightningSegment, ClearingABoltOfFiveSegmentsGivesThePoolFiveBack) {
  LightningWorld w;
  w.point("T", {0, -50, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/T"}}});
  s.Strike();
  w.frames(2);
  X_LB_Bolt& bolt = *s.allBolts[0];
  ASSERT_EQ(bolt.allSegmentsInBolt.size(), 5u);
  const size_t pooled = s.allSegmentsInPool.size();
  // Held by a copy, since clearing empties the list that a reference to its front would point
  // into.
  const Ref<X_LB_Segment> first = bolt.allSegmentsInBolt.front();
  bolt.ClearSegments();
  EXPECT_TRUE(bolt.allSegmentsInBolt.empty());
  EXPECT_EQ(s.allSegmentsInPool.size(), pooled + 5);
  EXPECT_EQ(s.allSegmentsInPool[pooled], first) << "in chain order, at the end of the pool";
  EXPECT_FALSE(first->object().activeSelf());
  EXPECT_EQ(first->transform().parent(), &s.pool->transform());
}

}  // namespace
}  // namespace tf::test
