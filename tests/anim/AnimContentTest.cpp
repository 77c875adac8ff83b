// Animators and animation players set up from content, as scenes and templates do.
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Install.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

// Installs both animation and content, so components are created from JSON and their asset paths
// resolved in the real content folder.
struct AnimContent : ::testing::Test {
  Runtime rt{5};
  Scene* scene = nullptr;
  void SetUp() override {
    rt.log().setEcho(false);
    installAnim(rt);
    installContent(rt, TF_CONTENT_DIR);
    scene = &rt.newScene("Level");
  }
  // Returns null when the template cannot be instantiated; the last log line then holds the
  // reason, which is why callers print it.
  Object* build(const char* json) {
    Template t{"templates/Test.json", std::make_shared<const Json>(Json::parse(json))};
    return instantiate(*scene, t);
  }
};

TEST_F(AnimContent, CoinFromContentSpinsAndIsCollected) {
  Object* coin = build(R"({"name": "Coin",
      "components": [{"type": "Animator", "controller": "animators/Coin.json"}],
      "children": [{"name": "Model"}]})");
  ASSERT_NE(coin, nullptr) << rt.log().lines().back();
  Animator* anim = coin->getComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  // Fifteen frames are 0.25 s, a quarter of the clip's one-second turn, hence 90 degrees.
  for (int i = 0; i < 15; ++i) rt.frame(1.f / 60);
  EXPECT_NEAR(coin->transform().find("Model")->localEulerAngles().y, 90.f, 1.f);
  anim->setBool("collected", true);
  // About 0.67 s, enough for the 0.5 s collect clip to finish and leave the model at zero scale.
  for (int i = 0; i < 40; ++i) rt.frame(1.f / 60);
  EXPECT_TRUE(anim->isInState("Collect"));
  EXPECT_EQ(coin->transform().find("Model")->localScale(), Vec3(0, 0, 0));
}

TEST_F(AnimContent, BikeStandPlaysItsDefaultClipWhenShown) {
  // The object starts inactive, so its default clip must wait; setActive is what starts it. The
  // clip under "clips" is only made available and does not play by itself.
  Object* bike = build(R"({"name": "Bike", "active": false,
      "components": [{"type": "Animation", "clip": "animators/CoinSpin.clip.json",
                      "clips": ["animators/CoinCollect.clip.json"]}],
      "children": [{"name": "Model"}]})");
  ASSERT_NE(bike, nullptr) << rt.log().lines().back();
  Animation* player = bike->getComponent<Animation>();
  EXPECT_FALSE(player->isPlaying());
  bike->setActive(true);
  EXPECT_TRUE(player->isPlaying("CoinSpin"));
}

TEST_F(AnimContent, BrokenControllerReferenceFailsTheObjectAndSaysWhy) {
  struct Case {
    const char* json;
    const char* fault;
  };
  // Three different failures: a file that does not exist, a path that leaves the content folder,
  // and a file of the wrong kind, a controller given where a clip is expected.
  const Case cases[] = {
      {R"({"name": "X", "components": [{"type": "Animator", "controller": "animators/Nope.json"}]})",
       "animators/Nope.json"},
      {R"({"name": "X", "components": [{"type": "Animator", "controller": "../../etc/passwd"}]})",
       "not inside the content folder"},
      {R"({"name": "X", "components": [{"type": "Animation", "clip": "animators/Coin.json"}]})",
       "animators/Coin.json: /curves"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Counted anew for each case, so that an object left by one case is not blamed on the next.
    size_t before = scene->objectCount();
    EXPECT_EQ(build(c.json), nullptr);
    EXPECT_EQ(scene->objectCount(), before) << "nothing of the broken object remains";
    // Looks at the last line only, so the reason has to be the final thing logged by the failed
    // build.
    EXPECT_NE(rt.log().lines().back().find(c.fault), std::string::npos) << rt.log().lines().back();
  }
}

}  // namespace
}  // namespace tf
