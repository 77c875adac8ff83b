// The scripted props: what each does when a player collider arrives (and that nothing
// else sets it off), the blink loops, the see-through volume, the glint's sweeps, the
// glass pieces, the X follower and the slides and holds, in small scenes of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "props/AddForce.h"
#include "props/AnimationTrigger.h"
#include "props/AudioCollide.h"
#include "props/CrowdAnimations.h"
#include "props/EntityTrue.h"
#include "props/Entityfalse.h"
#include "props/Quillfen.h"
#include "props/ShiningMoving.h"
#include "props/TranparentObject.h"
#include "props/galssbreak.h"
#include "tests/props/PropsWorld.h"

namespace tf::test {
namespace {

// The zone-side spot is the centre of the volumes below; the waiting spot is 20 units off, so a
// move between the two is a clean entry or exit.
const Vec3 kAway{-20, 1, 0}, kInside{0, 1, 0};

Asset<AudioClip> clip(PropsWorld& w) { return w.rt.assets().load<AudioClip>("sounds/blink.wav"); }

AudioSource* quietSource(PropsWorld& w, Object& o) {
  auto* s = o.addComponent<AudioSource>();
  // Off, so a sound heard later was started by the prop under test and not by the scene waking up.
  s->playOnAwake = false;
  s->clip = clip(w);
  return s;
}

RigidBody* heldPiece(PropsWorld& w, const std::string& name, Transform* parent) {
  Object& piece = w.scene->createObject(name, parent);
  auto* body = piece.addComponent<RigidBody>();
  // Held in the air until something clears the flag, which is how the tests see that a pane has
  // let go of it.
  body->setIsKinematic(true);
  return body;
}

// One prop kind: how to build it on the volume, and whether it has reacted.
struct PropCase {
  const char* name;
  // Runs once per world and returns the check to poll afterwards. The check refers to objects of
  // that world, so it must not be called once the world is gone.
  std::function<std::function<bool()>(PropsWorld&, Object& volume)> build;
};

// An untagged box enters first and must change nothing; then the tagged one enters and must set
// the prop off. The order matters: with the rider first, a reaction to the stranger could no
// longer be told apart.
TEST(ScriptedPropTest, EachPropReactsToAPlayerColliderAndToNothingElse) {
  const PropCase cases[] = {
      {"Entityfalse hides its object",
       [](PropsWorld& w, Object& v) {
         Object& sign = w.scene->createObject("Sign");
         v.addComponent<Entityfalse>()->OtherObject = &sign;
         // The name captured here is itself a reference, so the check reaches the scene's object
         // and not a local that ends with the build call.
         return [&sign] { return !sign.activeSelf(); };
       }},
      {"EntityTrue shows its object and plays its sound",
       [](PropsWorld& w, Object& v) {
         Object& platform = w.scene->createObject("Platform");
         // Starts hidden, so being active later can only mean that the prop showed it.
         platform.setActive(false);
         AudioSource* beep = quietSource(w, v);
         v.addComponent<EntityTrue>()->deafultObject = &platform;
         return [&platform, beep] { return platform.activeSelf() && beep->isPlaying(); };
       }},
      {"AudioCollide plays its sound",
       [](PropsWorld& w, Object& v) {
         AudioSource* s = quietSource(w, v);
         v.addComponent<AudioCollide>()->audioSource = s;
         return [s] { return s->isPlaying(); };
       }},
      {"galssbreak lets its pieces fall",
       [](PropsWorld& w, Object& v) {
         RigidBody* piece = heldPiece(w, "Piece", &v.transform());
         piece->transform().setLocalPosition({0, 10, 0});
         v.addComponent<galssbreak>();
         return [piece] { return !piece->isKinematic(); };
       }},
      {"CrowdAnimations plays its reaction and starts its sound",
       [](PropsWorld& w, Object& v) {
         auto* anim = v.addComponent<Animator>();
         anim->controller = w.rt.assets().load<AnimatorController>("animators/Spectator.json");
         AudioSource* cheer = quietSource(w, v);
         // Set to play on waking but switched off, so enabling the component is what starts the
         // sound; the check therefore looks at enabled and not at isPlaying.
         cheer->playOnAwake = true;
         cheer->setEnabled(false);
         auto* fan = v.addComponent<CrowdAnimations>();
         fan->AudioBool = fan->Fall = true;
         fan->AnimName = "Cheer";
         return [anim, cheer] { return anim->isInState("Cheer") && cheer->enabled(); };
       }},
      {"AnimationTrigger starts its prop's animator",
       [](PropsWorld& w, Object& v) {
         Object& gate = w.scene->createObject("Gate");
         auto* anim = gate.addComponent<Animator>();
         // Switched off beforehand, or the check would be true before the entry.
         anim->setEnabled(false);
         v.addComponent<AnimationTrigger>()->AnimationObject = &gate;
         return [anim] { return anim->enabled(); };
       }},
  };
  for (const PropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so neither objects nor contacts carry over from the prop before.
    PropsWorld w;
    Object& volume = w.triggerVolume("Prop", kInside);
    auto reacted = c.build(w, volume);
    Object& stranger = w.playerBox(kAway);
    // The helper tags its box as the player, so the tag is taken off again before the first frame
    // runs.
    stranger.setTag("Untagged");
    // Waits 4 units above the stranger, so that the two boxes do not start on top of each other.
    Object& rider = w.playerBox({-20, 5, 0});
    w.run(0.1f);
    stranger.transform().setPosition(kInside);
    w.run(0.1f);
    EXPECT_FALSE(reacted());
    // The stranger is still inside at height 1, so the reaction that follows comes from this
    // second arrival alone.
    rider.transform().setPosition({0, 1.2f, 0});
    w.run(0.1f);
    EXPECT_TRUE(reacted());
  }
}

// Each entry starts a loop of its own that goes on after the rider has left. The first hides at 3,
// 8 s and shows at 5, 10 s; the second, about 2.5 s behind, hides at 5.5, 10.5 s and shows at 7.5,
// 12.5 s. Both drive the same platform, so its state is that of the latest change from either
// loop.
TEST(ScriptedPropTest, TwoEntriesRunTwoBlinkLoopsWhoseShowsAndHidesInterleave) {
  PropsWorld w;
  Object& volume = w.triggerVolume("Blink", kInside);
  Object& platform = w.scene->createObject("Platform");
  platform.setActive(false);
  auto* blink = volume.addComponent<EntityTrue>();
  blink->deafultObject = &platform;
  blink->Repeat = true;
  Object& rider = w.playerBox(kAway);
  w.run(0.1f);
  rider.transform().setPosition(kInside);  // first loop: hides at 3, shows at 5, hides at 8, ...
  w.run(1.f / 60);
  w.run(1);
  rider.transform().setPosition(kAway);
  w.run(1.5f);
  rider.transform().setPosition(kInside);  // 2.5 s later: hides at 5.5, shows at 7.5, hides at 10.5
  w.run(1.f / 60);
  rider.transform().setPosition(kAway);
  struct Mark {
    float at;  // seconds after the first entry
    bool shown;
  };
  // The time already run since the first entry, about 2.53 s. The first mark at 3.5 s therefore
  // needs only 0.97 s more, which is 58 frames.
  float now = 1.f / 60 + 1 + 1.5f + 1.f / 60;
  // Each mark falls between two neighbouring changes. For example 5.2 s comes after the first
  // loop's show at 5 and before the second loop's hide at 5.5, while 6 s comes after that hide,
  // where a single loop would still have the platform shown.
  for (Mark m : {Mark{3.5f, false}, Mark{5.2f, true}, Mark{6, false}, Mark{7.8f, true}, Mark{9, false},
                 Mark{10.2f, true}, Mark{11, false}, Mark{12.8f, true}}) {
    w.run(m.at - now);
    now = m.at;
    EXPECT_EQ(platform.activeSelf(), m.shown) << "at " << m.at << " s";
  }
}

TEST(ScriptedPropTest, ASeeThroughObjectTurnsOpaqueWhenTheFirstOfTwoPlayerCollidersLeaves) {
  PropsWorld w;
  Object& volume = w.triggerVolume("Tunnel", kInside);
  // Six units wide, so that both players fit inside at once, three units apart.
  volume.getComponent<BoxCollider>()->setSize({6, 2, 2});
  Object& wall = w.scene->createObject("Wall");
  auto* look = wall.addComponent<MeshRenderer>();
  auto* seeThrough = volume.addComponent<TranparentObject>();
  seeThrough->DefaultObjet = &wall;
  seeThrough->Default = w.rt.assets().load<Material>("materials/sandbox_concrete.json");
  seeThrough->Transparent = w.rt.assets().load<Material>("materials/sandbox_glass.json");
  // The wall begins with the opaque material, so the glass seen after the entries is the volume's
  // doing.
  look->setSharedMaterial(seeThrough->Default);
  Object& a = w.playerBox(kAway);
  Object& b = w.playerBox({-20, 5, 0});
  w.run(0.1f);
  a.transform().setPosition({-1.5f, 1, 0});
  b.transform().setPosition({1.5f, 1, 0});
  w.run(0.1f);
  EXPECT_EQ(look->sharedMaterial(), seeThrough->Transparent);
  // One exit is enough to bring the opaque material back: the swap follows the latest event and
  // not the number of players left inside.
  a.transform().setPosition(kAway);
  w.run(0.1f);
  EXPECT_EQ(look->sharedMaterial(), seeThrough->Default);  // b is still inside
}

TEST(ScriptedPropTest, AGlintWithEqualDelaysPausesExactlyThatLongBeforeEverySweep) {
  PropsWorld w;
  Object& sign = w.scene->createObject("Sign");
  Object& shine = w.scene->createObject("Shine", &sign.transform());
  // The first sweep starts from this placed x of 0.5, the later ones from minus Offset. The height
  // of 2 is there to be checked at the end.
  shine.transform().setLocalPosition({0.5f, 2, 0});
  auto* glint = sign.addComponent<ShiningMoving>();
  glint->Shine = &shine;
  glint->Offset = 2;
  glint->Speed = 1;
  // With both limits equal a pause has just one possible length, which makes the times below
  // predictable.
  glint->MinDelay = glint->MaxDelay = 1.5f;
  auto x = [&] { return shine.transform().localPosition().x; };
  struct Mark {
    float at;  // seconds from the first frame
    float x, tolerance;
  };
  // From the first frame: pause 1.5, sweep 0.5 -> 2 over 1 s, jump to -2, pause 1.5,
  // sweep -2 -> 2 over 1 s, jump to -2.
  float now = 0;
  // The first sweep runs from 1.5 to 2.5 s, so at 2.0 s it is half way from 0.5 to 2, at 1.25. The
  // second runs from 4.0 to 5.0 s and is at 0 half way. At 4.9 s the exact line gives 1.6; 1.53 is
  // one frame (4/60) behind it, and the tolerance covers both.
  for (Mark m : {Mark{1.4f, 0.5f, 1e-5f}, Mark{2.0f, 1.25f, 0.06f}, Mark{2.55f, -2, 1e-5f}, Mark{3.9f, -2, 1e-5f},
                 Mark{4.5f, 0, 0.1f}, Mark{4.9f, 1.53f, 0.1f}, Mark{5.1f, -2, 1e-5f}}) {
    w.run(m.at - now);
    now = m.at;
    EXPECT_NEAR(x(), m.x, m.tolerance) << "at " << m.at << " s";
  }
  // A sweep writes x and leaves the height as it was placed.
  EXPECT_FLOAT_EQ(shine.transform().localPosition().y, 2);
}

TEST(ScriptedPropTest, ABreakingPaneLetsItsDirectChildrenFallAndLeavesGrandchildrenHeld) {
  PropsWorld w;
  Object& pane = w.triggerVolume("Pane", kInside);
  pane.addComponent<galssbreak>();
  std::vector<RigidBody*> pieces;
  for (int i = 0; i < 3; ++i) {
    pieces.push_back(heldPiece(w, "Piece" + std::to_string(i), &pane.transform()));
    // Heights of 10, 11 and 12 keep the pieces apart from each other and well above the volume
    // that the rider enters.
    pieces.back()->transform().setLocalPosition({0, 10.f + i, 0});
  }
  // A child of the first piece, hence a grandchild of the pane. It must stay held even though its
  // parent is let go.
  RigidBody* sliver = heldPiece(w, "Sliver", &pieces[0]->transform());
  Object& rider = w.playerBox(kAway);
  w.run(0.1f);
  rider.transform().setPosition(kInside);
  w.run(0.5f);
  for (RigidBody* p : pieces) {
    EXPECT_FALSE(p->isKinematic()) << p->object().name();
    // The flag alone would not show that gravity has taken hold, so a real downward speed is asked
    // for as well.
    EXPECT_LT(p->velocity().y, -1) << p->object().name();  // falling
  }
  EXPECT_TRUE(sliver->isKinematic());
}

TEST(ScriptedPropTest, AFollowerKeepsLevelWithItsObjectAlongXOnly) {
  PropsWorld w;
  Object& lead = w.scene->createObject("Lead");
  Object& follower = w.scene->createObject("Follower");
  follower.transform().setPosition({0, 3, -2});
  follower.addComponent<Quillfen>()->Obj2 = &lead;
  // The two targets lie on either side of the start and differ in height and depth, so a follower
  // that copied y or z, or that moved one way only, would fail. One frame has to be enough to
  // catch up.
  for (Vec3 at : {Vec3(12, 7, 5), Vec3(-4, 0, 1)}) {
    lead.transform().setPosition(at);
    w.run(1.f / 60);
    EXPECT_EQ(follower.transform().position(), Vec3(at.x, 3, -2));
  }
}

// Each slide is looked at twice: half way, where it must be under way, and 0.1 s after its due
// time, where it must have arrived. The quick one is seen at 0.1 and 0.3 s, the other at 0.75 and
// 1.6 s.
TEST(ScriptedPropTest, ASlideTakesTimerSecondsAndAQuickSlideAFifthOfASecond) {
  struct Case {
    bool quick, moving;
    float done;  // seconds by which the prop has arrived
  };
  for (Case c : {Case{true, false, 0.2f}, Case{false, true, 1.5f}}) {
    SCOPED_TRACE(c.quick ? "quick slide" : "slide over Timer");
    PropsWorld w;
    Object& volume = w.triggerVolume("Gate Trigger", kInside);
    Object& gate = w.scene->createObject("Gate");
    auto* slide = volume.addComponent<AnimationTrigger>();
    slide->AnimationObject = &gate;
    slide->TweenBool = c.quick;
    slide->MovingObject = c.moving;
    // Set for both cases, so a quick slide that used Timer would still be on its way at 0.3 s and
    // fail.
    slide->Timer = 1.5f;
    slide->MoveValue = {0, 4, 0};
    Object& rider = w.playerBox(kAway);
    w.run(0.1f);
    rider.transform().setPosition(kInside);
    w.run(c.done * 0.5f);
    // The entry also stores who came in, and the test reads that back.
    EXPECT_EQ(slide->ObjectBody.get(), &rider);
    float y = gate.transform().localPosition().y;
    // The bounds are wide so that the easing of the curve does not matter. They rule out a gate
    // that has not left 0 and one that jumped straight to 4.
    EXPECT_GT(y, 0.5f);
    EXPECT_LT(y, 3.9f);
    w.run(c.done * 0.5f + 0.1f);
    EXPECT_NEAR(gate.transform().localPosition().y, 4, 1e-4f);
  }
}

TEST(ScriptedPropTest, AHoldKeepsThePlayerKinematicOnceMoreWhenItEndsAndOnlyTheFirstEntryHolds) {
  PropsWorld w;
  Object& volume = w.triggerVolume("Hold", kInside);
  auto* hold = volume.addComponent<AnimationTrigger>();
  hold->StaticPlayer = true;
  hold->Timer = 1;
  Object& rider = w.playerBox(kAway);
  auto* body = rider.getComponent<RigidBody>();
  // The helper made the body kinematic; it has to be free first, or the hold would have nothing to
  // change. Gravity goes off too, so the freed body stays where it is put.
  body->setIsKinematic(false);
  body->setUseGravity(false);
  w.run(0.1f);
  rider.transform().setPosition(kInside);
  w.run(0.1f);
  EXPECT_TRUE(body->isKinematic());
  body->setIsKinematic(false);  // another zone wakes it during the hold
  // Brings the time since the entry to 1.1 s, just past Timer.
  w.run(1);
  // The end of the hold sets the body kinematic once more and does not free it, so whatever woke
  // it during the hold is overruled.
  EXPECT_TRUE(body->isKinematic());
  // The hold clears its own switch when it ends, which is why the second entry below leaves the
  // body free.
  EXPECT_FALSE(hold->StaticPlayer);
  body->setIsKinematic(false);
  rider.transform().setPosition(kAway);
  w.run(0.1f);
  rider.transform().setPosition(kInside);
  w.run(0.1f);
  EXPECT_FALSE(body->isKinematic());
}

TEST(ScriptedPropTest, ASpectatorsAnimatorIsGivenItsIndexOnTheFirstFrame) {
  PropsWorld w;
  Object& fan = w.scene->createObject("Fan");
  auto* anim = fan.addComponent<Animator>();
  anim->controller = w.rt.assets().load<AnimatorController>("animators/Spectator.json");
  auto* crowd = fan.addComponent<CrowdAnimations>();
  crowd->AnimationValue = 1;
  w.run(0.1f);
  // The test never assigned this; the component found the animator on its own object.
  EXPECT_EQ(crowd->Anim.get(), anim);
  // AnimationValue reaches the controller as its "index" parameter, and the value 1 leads to the
  // Sway state.
  EXPECT_EQ(anim->getInteger("index"), 1);
  EXPECT_TRUE(anim->isInState("Sway"));
  EXPECT_EQ(crowd->Audio.get(), nullptr);  // it has no sound to start
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// Real seconds from a player collider's entry until `happened`, frames of 1/60 s, at the
// runtime's time scale; the limit when it never does.
float secondsUntil(PropsWorld& w, Object& rider, const std::function<bool()>& happened, float limit) {
  rider.transform().setPosition(kInside);
  int frames = 0;
  // The check is polled once before each frame, and two of the checks below rely on this: one
  // remembers what it has seen and one switches its object on. A check that is true at once gives
  // 0, and one that never is gives the limit.
  for (; frames < limit * 60 && !happened(); ++frames) w.rt.frame(1.f / 60);
  return frames / 60.f;
}

// Each wait is timed in two worlds that differ in time scale alone. Comparing the ratio with 10
// leaves the exact length of a wait out of it and fails for a wait that runs on real time, where
// the ratio would be near 1.
TEST(ScriptedPropTest, EveryWaitStretchesTenfoldAtATimeScaleOfOneTenth) {
  const PropCase cases[] = {
      {"the blink loop's first hide (3 s)",
       [](PropsWorld& w, Object& v) {
         Object& platform = w.scene->createObject("Platform");
         platform.setActive(false);
         auto* blink = v.addComponent<EntityTrue>();
         blink->deafultObject = &platform;
         blink->Repeat = true;
         // The platform is hidden before the entry as well, so hidden counts only once it has been
         // seen shown. The memory lives in the check itself and so starts afresh with each world.
         return [&platform, shown = false]() mutable {
           shown = shown || platform.activeSelf();
           return shown && !platform.activeSelf();
         };
       }},
      {"the hold's end (Timer 2 s)",
       [](PropsWorld&, Object& v) {
         auto* hold = v.addComponent<AnimationTrigger>();
         hold->StaticPlayer = true;
         hold->Timer = 2;
         return [hold] { return !hold->StaticPlayer; };
       }},
      {"the slide over Timer (2 s)",
       [](PropsWorld& w, Object& v) {
         Object& gate = w.scene->createObject("Gate");
         auto* slide = v.addComponent<AnimationTrigger>();
         slide->AnimationObject = &gate;
         slide->MovingObject = true;
         slide->Timer = 2;
         slide->MoveValue = {0, 1, 0};
         // A hair short of the full distance of 1, so that rounding in the last step cannot keep
         // the check false.
         return [&gate] { return gate.transform().localPosition().y > 0.9999f; };
       }},
      {"the push zone's animator switch-off (Timer 2 s)",
       [](PropsWorld& w, Object& v) {
         auto* push = v.addComponent<AddForce>();
         push->TagName = "Player";
         push->CheckAnimator = true;
         push->Timer = 2;
         // Looks the rider up by its path, so the loop below has to create the rider before it
         // calls build.
         auto* anim = w.scene->find("/Rider")->addComponent<Animator>();
         return [anim] { return !anim->enabled(); };
       }},
      {"the glint's pause and sweep (1 s + 1 s)",
       [](PropsWorld& w, Object&) {
         // The glint runs from its first frame, not from an entry: it is switched on when
         // the clock starts.
         Object& sign = w.scene->createObject("Sign");
         sign.setActive(false);
         Object& shine = w.scene->createObject("Shine", &sign.transform());
         auto* glint = sign.addComponent<ShiningMoving>();
         glint->Shine = &shine;
         glint->Offset = 1;
         glint->Speed = 1;
         glint->MinDelay = glint->MaxDelay = 1;
         // The first poll switches the sign on, so the glint and the clock start together. The
         // shine climbs to 1 and then jumps to -1, so falling under -0.5 marks the end of the
         // sweep.
         return [&sign, &shine] {
           sign.setActive(true);
           return shine.transform().localPosition().x < -0.5f;
         };
       }},
  };
  for (const PropCase& c : cases) {
    SCOPED_TRACE(c.name);
    float seconds[2];
    const float scales[2] = {1, 0.1f};
    for (int k = 0; k < 2; ++k) {
      PropsWorld w;
      Object& rider = w.playerBox(kAway);
      Object& volume = w.triggerVolume("Prop", kInside);
      auto happened = c.build(w, volume);
      w.rt.time().timeScale = scales[k];
      w.run(0.5f);
      // The longest wait here, 3 s, takes 30 s at a tenth of the speed, so 60 s is reached only by
      // a wait that never ends.
      seconds[k] = secondsUntil(w, rider, happened, 60);
    }
    // The shortest wait is 2 s. This catches a check that is true too early, which would make the
    // ratio below meaningless.
    EXPECT_GT(seconds[0], 1.5f);
    EXPECT_NEAR(seconds[1] / seconds[0], 10, 0.5f) << seconds[0] << " s, then " << seconds[1] << " s";
  }
}

}  // namespace
}  // namespace tf::test
