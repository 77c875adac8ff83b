/*
 * Follows one coin from first touch to disappearance: it pays 10, starts the sound and its
 * animation, ignores further touches and is gone 3 s later. The test builds the manager and score
 * the coin reports to, then moves two player boxes into it one after the other.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "levelplay/GameManager.h"
#include "levelplay/ScoreStats.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "props/CoinsCollector.h"
#include "tests/props/PropsWorld.h"

namespace tf::test {
namespace {

TEST(PickupTest, ACoinPaysTenOnceWhateverNumberOfPlayerCollidersTouchItAndGoesThreeSecondsLater) {
  PropsWorld w;
  // The level's controllers the coin reports to.
  Object& manager = w.scene->createObject("GameManager");
  auto* gm = manager.addComponent<GameManager>();
  auto* extra = manager.addComponent<AudioSource>();
  gm->ExtraAudioSource = extra;
  gm->CoinsSounds = w.rt.assets().load<AudioClip>("sounds/coin.wav");
  auto* score = w.scene->createObject("Score").addComponent<ScoreStats>();
  Object& coin = w.triggerVolume("Coin", {5, 1, 0});
  auto* collector = coin.addComponent<CoinsCollector>();
  Object& look = w.scene->createObject("Look", &coin.transform());
  auto* anim = look.addComponent<Animator>();
  anim->controller = w.rt.assets().load<AnimatorController>("animators/Coin.json");
  ObjectRef coinRef = &coin;
  w.run(0.1f);
  // The test never sets NewAnim; the collector has to find the animator on its child during the
  // first frames.
  ASSERT_EQ(collector->NewAnim.get(), anim);
  int before = score->CoinsCount;

  Object& a = w.playerBox({0, 1, 0});
  // Waits at y = 3, apart from the first box, until its own turn.
  Object& b = w.playerBox({0, 3, 0});
  a.transform().setPosition({5, 1, 0});
  w.run(0.1f);
  EXPECT_EQ(score->CoinsCount, before + 10);
  EXPECT_TRUE(extra->isPlaying());
  EXPECT_EQ(extra->clip, gm->CoinsSounds);
  EXPECT_TRUE(anim->getBool("collected"));
  w.run(1);
  // Clears the traces of the first pickup, so that a second one would be seen.
  extra->Stop();
  anim->setBool("collected", false);
  b.transform().setPosition({5, 1, 0});  // a second collider of the same bike within the coin's last 3 s
  w.run(0.1f);
  EXPECT_EQ(score->CoinsCount, before + 10);
  EXPECT_FALSE(extra->isPlaying());  // the pickup sound is not started again
  EXPECT_FALSE(anim->getBool("collected"));
  EXPECT_TRUE(coinRef);
  // This brings the time since the first touch to about 3.2 s.
  w.run(2);
  EXPECT_FALSE(coinRef);  // 3 s after the first touch
}

}  // namespace
}  // namespace tf::test
