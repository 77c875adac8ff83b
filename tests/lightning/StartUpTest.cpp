/*
 * Checks what a lightning source builds when it starts: its pools of segments and branches, one
 * bolt per target, and an optional first strike. Options passed to the world's factory are in
 * place before start-up, so the pools and bolts can be inspected straight away, while striking
 * needs frames to run. The last test builds a source by hand and so has to keep that order itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/lightning/LightningWorld.h"

namespace tf::test {
namespace {

// Every pooled piece exists once, off, under its pool: nothing is lost or doubled.
template <class T>
void expectWholePool(const std::vector<Ref<T>>& pool, const std::vector<Ref<T>>& all, const Object* parent) {
  // Equal sizes together with the duplicate check below rule out a missing piece, since a lost one
  // could only be hidden by another counted twice.
  EXPECT_EQ(pool.size(), all.size());
  std::set<const void*> seen;
  for (const Ref<T>& ref : pool) {
    // A fatal check, because the lines below dereference the piece.
    ASSERT_TRUE(ref);
    EXPECT_TRUE(seen.insert(ref.get()).second) << "pooled twice";
    EXPECT_FALSE(ref->object().activeSelf());
    EXPECT_EQ(ref->transform().parent(), &parent->transform());
  }
}

TEST(LightningStartUp, ASourceWithoutTargetsMakesItsPoolsAndNoBolts) {
  LightningWorld w;
  // Two different sizes, so that swapped pool settings would be noticed.
  X_LB_LightningSource& s = w.source({{"numberOfSegmentsInPool", 7}, {"numberOfBranchesInPool", 5}});
  EXPECT_EQ(s.allSegmentsTogether.size(), 7u);
  EXPECT_EQ(s.allBranchesTogether.size(), 5u);
  expectWholePool(s.allSegmentsInPool, s.allSegmentsTogether, s.pool.get());
  expectWholePool(s.allBranchesInPool, s.allBranchesTogether, s.poolBranches.get());
  EXPECT_TRUE(s.allBolts.empty());
  EXPECT_FALSE(s.gizmo->enabled()) << "the editing marker is switched off";
  for (const auto& b : s.allBranchesTogether) EXPECT_EQ(b->transform().localScale(), Vec3(2.4f));
  for (const auto& g : s.allSegmentsTogether) EXPECT_EQ(g->transform().localScale(), Vec3(1));
  EXPECT_TRUE(s.textureNormal && s.textureFade && s.textureThin && s.textureDark);

  // A strike without targets lights the main light and shows nothing.
  s.Strike();
  w.frames(3);
  EXPECT_TRUE(s.striking);
  EXPECT_TRUE(s.mainLight->enabled());
  // Even after three frames of striking every segment is still pooled and off, as there was no
  // bolt to take one.
  expectWholePool(s.allSegmentsInPool, s.allSegmentsTogether, s.pool.get());
}

TEST(LightningStartUp, OneBoltPerTargetUnderTheSource) {
  LightningWorld w;
  w.point("A", {0, -10, 0});
  w.point("B", {10, -10, 0});
  X_LB_LightningSource& s = w.source({{"targets", {"/A", "/B"}}});
  ASSERT_EQ(s.allBolts.size(), 2u);
  EXPECT_EQ(s.allBoltsInit.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(s.allBolts[i]->object().name(), "BoltPart" + std::to_string(i));
    EXPECT_EQ(s.allBolts[i]->transform().parent(), &s.transform());
    // Each bolt must point back to the source that made it.
    EXPECT_EQ(s.allBolts[i]->lightningSource.get(), &s);
  }
}

TEST(LightningStartUp, AutoplayStrikesOnceAtStartUp) {
  for (bool autoplay : {true, false}) {
    LightningWorld w;
    w.point("A", {0, -10, 0});
    X_LB_LightningSource& s = w.source({{"targets", {"/A"}}, {"autoplayStrikeOn", autoplay}});
    w.frames(2);
    EXPECT_EQ(s.striking, autoplay);
    // Twelve frames in all, 0.2 s, so the 0.1 s strike has ended; without autoplay there was none
    // to end.
    w.frames(10);
    EXPECT_FALSE(s.striking) << "a single strike is over after 0.1 s";
  }
}

// The children are the scene's promise; a source built without them keeps its pieces
// under itself and strikes without sound or main light rather than failing.
TEST(LightningStartUp, ASourceWithoutItsChildrenStillStrikes) {
  LightningWorld w;
  w.point("A", {0, -20, 0});
  Object& bare = w.scene->createObject("Bare");
  // The object stays inactive while the component is added and configured; activating it below is
  // what builds the pools and bolts from these fields.
  bare.setActive(false);
  auto* s = bare.addComponent<X_LB_LightningSource>();
  s->framerate = 60;
  s->segmentSize = 10;
  s->targets = {w.scene->find("/A")};
  bare.setActive(true);
  // The pool size was not set here, so 50 is the component's own default.
  ASSERT_EQ(s->allSegmentsTogether.size(), 50u);
  EXPECT_EQ(s->allSegmentsTogether.front()->transform().parent(), &bare.transform());
  EXPECT_FALSE(s->sounds);
  s->Strike();
  w.frames(3);
  // 20 m at 10 m a segment makes two.
  EXPECT_EQ(segmentsIn(*s, 0), 2u);
}

}  // namespace
}  // namespace tf::test
