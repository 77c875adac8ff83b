// The named-clip Animation player.
#include "platform/core/Json.h"
#include "tests/anim/AnimFixture.h"

namespace tf {
namespace {

// The player sits on the prop while the clips move its child Model, so poses are read from the
// model. Each test begins with a default clip assigned but nothing playing.
struct AnimationPlayer : AnimFixture {
  Object* prop = nullptr;
  Object* model = nullptr;
  Animation* player = nullptr;
  void SetUp() override {
    AnimFixture::SetUp();
    prop = &make("Prop");
    model = &make("Model", prop);
    player = prop->addComponent<Animation>();
    player->clip = rt.assets().load<AnimationClip>("animators/CoinSpin.clip.json");
    player->clips = {rt.assets().load<AnimationClip>("animators/CoinCollect.clip.json")};
  }
  float heading() const { return model->transform().localEulerAngles().y; }
};

TEST_F(AnimationPlayer, ClipsAreNamedAfterTheirFiles) {
  EXPECT_EQ(player->clip->name, "CoinSpin");
  EXPECT_EQ(player->clips[0]->name, "CoinCollect");
  // Both endings are dropped, ".clip.json" as well as plain ".json".
  EXPECT_EQ(clipNameFromPath("animators/Wave.json"), "Wave");
}

TEST_F(AnimationPlayer, PlaysAClipByNameUntilItEnds) {
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(player->play("CoinCollect"));
  EXPECT_TRUE(player->isPlaying("CoinCollect"));
  // Half of the 0.5 s clip, which lifts the model to 1.5, so it stands at 0.75.
  simulate(0.25f);
  EXPECT_NEAR(model->transform().localPosition().y, 0.75f, 1e-4f);
  EXPECT_TRUE(player->isPlaying());
  // Brings the total to 0.55 s, just past the clip's end.
  simulate(0.3f);
  EXPECT_FALSE(player->isPlaying()) << "a clip that does not loop ends";
  EXPECT_EQ(model->transform().localPosition(), Vec3(0, 1.5f, 0)) << "and stays on its last pose";
  EXPECT_EQ(model->transform().localScale(), Vec3(0, 0, 0));
}

TEST_F(AnimationPlayer, LoopingClipKeepsPlaying) {
  EXPECT_TRUE(player->play("CoinSpin"));
  // Two whole turns and a quarter: the wrapped heading is 90 again.
  simulate(2.25f);
  EXPECT_TRUE(player->isPlaying("CoinSpin"));
  EXPECT_NEAR(heading(), 90.f, 1.f);
}

TEST_F(AnimationPlayer, StopHoldsThePose) {
  player->play();
  simulate(0.5f);
  player->stop();
  // Compared exactly further down, so even a tiny further advance after the stop would show.
  float held = heading();
  simulate(0.5f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(heading(), held);
}

TEST_F(AnimationPlayer, PlayingAnotherClipReplacesTheFirst) {
  player->play("CoinSpin");
  simulate(0.25f);
  player->play("CoinCollect");
  EXPECT_FALSE(player->isPlaying("CoinSpin"));
  EXPECT_EQ(player->currentClipName(), "CoinCollect");
  // The new clip starts from its own beginning: 0.25 s gives 0.75. Had it taken over the first
  // clip's time, it would already be at its end, 1.5.
  simulate(0.25f);
  EXPECT_NEAR(model->transform().localPosition().y, 0.75f, 1e-4f);
}

TEST_F(AnimationPlayer, UnknownClipIsReportedAndChangesNothing) {
  player->play("CoinSpin");
  // A failed play returns false and must leave the running clip alone, not stop it first.
  EXPECT_FALSE(player->play("Wobble"));
  EXPECT_TRUE(player->isPlaying("CoinSpin"));
  EXPECT_EQ(logLinesWith("no clip \"Wobble\""), 1u);
}

TEST_F(AnimationPlayer, EnablingStartsTheDefaultClip) {
  // The garage shows a bike by switching its animation component on.
  player->setEnabled(false);
  EXPECT_FALSE(player->isPlaying());
  player->setEnabled(true);
  EXPECT_TRUE(player->isPlaying("CoinSpin"));
  player->setEnabled(false);
  player->playAutomatically = false;
  // Clears the clip started above, so the last check depends only on whether enabling starts one
  // by itself.
  player->stop();
  player->setEnabled(true);
  EXPECT_FALSE(player->isPlaying());
}

// Unlike after a stop, the clip has not been ended here; switching the component off must be
// enough to freeze the pose.
TEST_F(AnimationPlayer, DisabledPlayerAdvancesNothing) {
  player->play();
  simulate(0.25f);
  player->setEnabled(false);
  float held = heading();
  simulate(0.5f);
  EXPECT_EQ(heading(), held);
}

TEST_F(AnimationPlayer, OperationsAreReachableByName) {
  // An operation called by name takes its argument as a pointer to Json; Stop has none and gets
  // null.
  Json name = "CoinCollect";
  player->classInfo()->operation("Play")->call(*player, &name);
  EXPECT_TRUE(player->isPlaying("CoinCollect"));
  player->classInfo()->operation("Stop")->call(*player, nullptr);
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace tf
