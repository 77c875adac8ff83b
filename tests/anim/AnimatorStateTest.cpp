// The animator's state machine: parameters, conditions, triggers, exit times,
// playing a state by name, "Any" transitions and the enabled switch.
#include "platform/core/Json.h"
#include "tests/anim/AnimFixture.h"

namespace tf {
namespace {

// A controller with one parameter and one transition from "Rest" to "Moved"; the
// "Moved" state puts the object's child "Part" at x = 1.
Asset<AnimatorController> oneTransition(const std::string& parameterJson, const std::string& conditionJson) {
  // Both fragments are pasted into the text as they are, so each must be one complete JSON object.
  // "Rest" has no clip, so "Part" stays at x = 0 until the transition has been taken.
  Json j = Json::parse(R"({"parameters": [)" + parameterJson + R"(], "layers": [{"states": [
      {"name": "Rest"},
      {"name": "Moved", "clip": {"curves": [{"path": "Part", "property": "position",
                                             "keys": [{"time": 0, "value": [1, 0, 0]}]}]}}],
    "transitions": [{"from": "Rest", "to": "Moved", "conditions": [)" + conditionJson + "]}]}]}");
  // The last argument is the lookup for clips named by path. It can stay empty because the only
  // clip here is written inline.
  return Asset<AnimatorController>(parseController(j, "inline", {}), "inline");
}

TEST_F(AnimFixture, CoinSwitchesToItsCollectStateOnTheBoolParameter) {
  Object& coin = make("Coin");
  Object& model = make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  // A quarter second gives 90 degrees only while the spin makes one full turn a second. The
  // tolerance of 1 degree then stands for 1/360 s of spin.
  simulate(0.25f);
  EXPECT_TRUE(anim.isInState("Spin"));
  EXPECT_NEAR(model.transform().localEulerAngles().y, 90.f, 1.f) << "a quarter turn in a quarter of the spin";
  anim.setBool("collected", true);
  // Setting the bool only stores it. The transition is looked at when a frame runs, so one has to
  // pass before the state can be checked.
  rt.frame(kFrame);
  EXPECT_TRUE(anim.isInState("Collect"));
  simulate(0.6f);
  // The exact comparison holds only once the shrink has reached its final value. A scale still on
  // its way to zero would fail, so the simulated time must cover the whole shrink.
  EXPECT_EQ(model.transform().localScale(), Vec3(0, 0, 0)) << "collected coin has shrunk away";
  EXPECT_NEAR(model.transform().localPosition().y, 1.5f, 1e-5f);
}

TEST_F(AnimFixture, ConditionsCompareTheirParameters) {
  struct Case {
    const char* name;
    const char* parameter;
    const char* condition;
    std::function<void(Animator&)> set;
    bool switches;
  };
  // The rows sit on both sides of each limit, which pins the comparisons as strict: 3 passes
  // "greater" 2 but 2 does not, and 4 passes "less" 5 but 5 does not. The rows with an empty
  // setter test the default alone.
  const Case cases[] = {
      {"int equals", R"({"name": "i", "type": "int"})", R"({"parameter": "i", "equals": 3})",
       [](Animator& a) { a.setInteger("i", 3); }, true},
      {"int equals, other value", R"({"name": "i", "type": "int"})", R"({"parameter": "i", "equals": 3})",
       [](Animator& a) { a.setInteger("i", 4); }, false},
      {"int greater", R"({"name": "i", "type": "int"})", R"({"parameter": "i", "greater": 2})",
       [](Animator& a) { a.setInteger("i", 3); }, true},
      {"int greater, equal", R"({"name": "i", "type": "int"})", R"({"parameter": "i", "greater": 2})",
       [](Animator& a) { a.setInteger("i", 2); }, false},
      {"int less", R"({"name": "i", "type": "int", "default": 5})", R"({"parameter": "i", "less": 5})",
       [](Animator& a) { a.setInteger("i", 4); }, true},
      {"int less, untouched default", R"({"name": "i", "type": "int", "default": 5})",
       R"({"parameter": "i", "less": 5})", [](Animator&) {}, false},
      {"float greater", R"({"name": "f", "type": "float"})", R"({"parameter": "f", "greater": 0.5})",
       [](Animator& a) { a.setFloat("f", 0.75f); }, true},
      {"float less", R"({"name": "f", "type": "float"})", R"({"parameter": "f", "less": -0.5})",
       [](Animator& a) { a.setFloat("f", -0.25f); }, false},
      {"bool notEquals", R"({"name": "b", "type": "bool", "default": true})",
       R"({"parameter": "b", "notEquals": true})", [](Animator& a) { a.setBool("b", false); }, true},
      {"bool equals false holds at default false", R"({"name": "b", "type": "bool"})",
       R"({"parameter": "b", "equals": false})", [](Animator&) {}, true},
      {"trigger", R"({"name": "t", "type": "trigger"})", R"({"parameter": "t"})",
       [](Animator& a) { a.setTrigger("t"); }, true},
      {"trigger reset before the frame", R"({"name": "t", "type": "trigger"})", R"({"parameter": "t"})",
       [](Animator& a) {
         // Both calls come between two frames, so the condition never sees the trigger set and the
         // machine stays in "Rest".
         a.setTrigger("t");
         a.resetTrigger("t");
       },
       false},
      {"wrong type is ignored", R"({"name": "i", "type": "int"})", R"({"parameter": "i", "equals": 1})",
       [](Animator& a) { a.setFloat("i", 1.f); }, false},
  };
  // Each row gets a new object with its own "Part" and controller, so no parameter value or state
  // carries over from the row before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = make("Machine");
    Object& part = make("Part", &o);
    Animator& anim = *o.addComponent<Animator>();
    anim.setController(oneTransition(c.parameter, c.condition));
    // This frame runs with the parameter still at its default, so the setter acts on a machine
    // that is already running. In the "equals false" row the condition holds from here on, and the
    // machine must still be in "Moved" after the second frame.
    rt.frame(kFrame);
    c.set(anim);
    rt.frame(kFrame);
    EXPECT_EQ(anim.isInState("Moved"), c.switches);
    // The position can be compared exactly because the transition gives no duration and the curve
    // has a single key. There is no blend, so x is either 0 or 1.
    EXPECT_EQ(part.transform().localPosition().x, c.switches ? 1.f : 0.f);
  }
}

TEST_F(AnimFixture, TriggerIsUsedUpByTheTransitionItFires) {
  Object& banners = make("Banners");
  Object& banner = make("Banner", &banners);
  Animator& anim = animate(banners, "animators/FlipBanner.json");
  // The first frame lets the starting state put its pose on the banner, which switches it off.
  // Only then does the trigger have something visible to change.
  rt.frame(kFrame);
  EXPECT_FALSE(banner.activeSelf());
  anim.setTrigger("play");
  rt.frame(kFrame);
  EXPECT_TRUE(anim.isInState("Show"));
  EXPECT_TRUE(banner.activeSelf());
  // Unused triggers stay set; this one was consumed, so the banner plays through once.
  simulate(0.5f);
  // Show's clip lasts 1.2 s, so 0.5 s of undisturbed play reaches at least 0.5 / 1.2 = 0.417. A
  // trigger that stayed set would restart the state again and again and keep this value near zero.
  EXPECT_GT(anim.normalizedTime(), 0.4f) << "restarted by a trigger that should have been used up";
}

TEST_F(AnimFixture, ExitTimeLeavesTheStateAfterItsClip) {
  Object& banners = make("Banners");
  Object& banner = make("Banner", &banners);
  Animator& anim = animate(banners, "animators/FlipBanner.json");
  anim.setTrigger("play");
  rt.frame(kFrame);
  // The checks close in on the end of the 1.2 s clip from both sides. After 1.1 s and one frame it
  // is still playing; the further 0.15 s brings the total past 1.25 s, and the exit time must have
  // led back to "Hidden".
  simulate(1.1f);
  EXPECT_TRUE(anim.isInState("Show")) << "left before the 1.2 s clip ended";
  EXPECT_TRUE(banner.activeSelf());
  simulate(0.15f);
  EXPECT_TRUE(anim.isInState("Hidden"));
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(AnimFixture, LoopingStateLeavesAtItsExitPointOfALaterPass) {
  // An idle loop that may only hand over half-way through a pass.
  Json j = Json::parse(R"({"parameters": [{"name": "go", "type": "bool"}], "layers": [{"states": [
      {"name": "Idle", "loop": true, "clip": {"length": 1, "curves": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [2, 2, 2]}]}]}},
      {"name": "Wave"}],
    "transitions": [{"from": "Idle", "to": "Wave", "exitTime": 0.5,
                     "conditions": [{"parameter": "go", "equals": true}]}]}]})");
  Object& o = make("Fan");
  Animator& anim = *o.addComponent<Animator>();
  anim.setController(Asset<AnimatorController>(parseController(j, "inline", {}), "inline"));
  // The clip is 1 s long, so seconds and passes are the same number here and the exit points lie
  // at 0.5, 1.5 and so on. "go" is set at 0.7, after the first of them. At 1.4 the state must
  // still be "Idle", and at 1.55 the second exit point has been crossed with the condition true.
  simulate(0.7f);
  anim.setBool("go", true);  // too late for this pass's half-way point
  simulate(0.7f);
  EXPECT_TRUE(anim.isInState("Idle"));
  simulate(0.15f);
  EXPECT_TRUE(anim.isInState("Wave")) << "left at 1.5 passes";
}

TEST_F(AnimFixture, AnyTransitionInterruptsAndCanRestartItsState) {
  Object& banners = make("Banners");
  make("Banner", &banners);
  Animator& anim = animate(banners, "animators/FlipBanner.json");
  anim.setTrigger("play");
  simulate(0.5f);
  float before = anim.normalizedTime();
  anim.setTrigger("play");  // a second flip while the banner still shows
  rt.frame(kFrame);
  // The state is "Show" before and after the second trigger, so its name cannot prove a restart.
  // The proof is the normalized time, which falls from about 0.42 to the first moments of the
  // clip.
  EXPECT_TRUE(anim.isInState("Show"));
  EXPECT_LT(anim.normalizedTime(), before);
}

TEST_F(AnimFixture, PlayJumpsToAStateByName) {
  Object& coin = make("Coin");
  Object& model = make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  simulate(0.1f);
  EXPECT_TRUE(anim.play("Collect"));
  // No frame runs between the call and this check: play changes the current state at once, unlike
  // a parameter, which waits for the next frame.
  EXPECT_EQ(anim.currentStateName(), "Collect");
  simulate(0.6f);
  EXPECT_EQ(model.transform().localScale(), Vec3(0, 0, 0));
  // The second argument picks the layer, counted from 0. Leaving it out, as above, reaches the
  // same layer.
  EXPECT_TRUE(anim.play("Spin", 0));
  rt.frame(kFrame);
  EXPECT_TRUE(anim.isInState("Spin"));
}

TEST_F(AnimFixture, PlayingAnUnknownStateChangesNothingAndSaysSo) {
  Object& coin = make("Coin");
  make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  simulate(0.1f);
  EXPECT_FALSE(anim.play("Vanish"));
  // A known state name is not enough: the layer must exist too. Both refused calls have to leave
  // "Spin" running.
  EXPECT_FALSE(anim.play("Collect", 3));
  EXPECT_TRUE(anim.isInState("Spin"));
  // The count looks for the name "Vanish", so whatever the call with the wrong layer logs does not
  // affect it.
  EXPECT_EQ(logLinesWith("no state \"Vanish\""), 1u);
}

TEST_F(AnimFixture, PlayOperationIsReachableByName) {
  // Triggers and buttons in content call animators through reflection.
  Object& coin = make("Coin");
  make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  Json state = "Collect";
  // The argument travels as Json and is turned into the state name by the operation. No layer is
  // passed, so this is the one-argument form of play.
  anim.classInfo()->operation("Play")->call(anim, &state);
  EXPECT_TRUE(anim.isInState("Collect"));
}

TEST_F(AnimFixture, DisabledAnimatorHoldsItsPoseAndAdvancesNothing) {
  Object& coin = make("Coin");
  Object& model = make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  simulate(0.2f);
  anim.setEnabled(false);
  // The rotation is copied after the animator is switched off and before any more time passes.
  // Exact equality is fair because not even one step may be applied.
  Quat held = model.transform().localRotation();
  float time = anim.normalizedTime();
  anim.setBool("collected", true);  // parameters still take values
  simulate(0.5f);
  EXPECT_EQ(model.transform().localRotation(), held);
  EXPECT_EQ(anim.normalizedTime(), time);
  EXPECT_TRUE(anim.isInState("Spin"));
  // The bool set while the animator was off has been kept. The first frame after it is enabled
  // reads it and takes the transition, with no second call needed.
  anim.setEnabled(true);
  rt.frame(kFrame);
  EXPECT_TRUE(anim.isInState("Collect"));
}

TEST_F(AnimFixture, AnimatorRunsOnScaledTime) {
  Object& coin = make("Coin");
  Object& model = make("Model", &coin);
  animate(coin, "animators/Coin.json");
  // The scale has to be set before any time is simulated. 2.5 s at 0.1 is 0.25 s of animation, the
  // same quarter turn as in the first coin test.
  rt.time().timeScale = 0.1f;
  simulate(2.5f);  // a quarter of a turn at a tenth of the speed
  EXPECT_NEAR(model.transform().localEulerAngles().y, 90.f, 1.f);
}

TEST_F(AnimFixture, UnknownParameterIsLoggedOnce) {
  Object& coin = make("Coin");
  make("Model", &coin);
  Animator& anim = animate(coin, "animators/Coin.json");
  // The name is one letter short of the real "collected". Five writes and the read after them may
  // add only one log line between them, or content that sets a parameter every frame would flood
  // the log.
  for (int i = 0; i < 5; ++i) anim.setBool("colected", true);
  EXPECT_FALSE(anim.getBool("colected"));
  EXPECT_EQ(logLinesWith("no parameter \"colected\""), 1u);
  rt.frame(kFrame);
  // The misspelt write must not reach the similar real parameter, which would have sent the coin
  // to "Collect".
  EXPECT_TRUE(anim.isInState("Spin"));
}

TEST_F(AnimFixture, AnimatorWithoutControllerIsHarmless) {
  Object& o = make("Bare");
  Animator& anim = *o.addComponent<Animator>();
  // Without a controller there are no parameters or layers to work on. The write has no effect,
  // play answers false, and the state name comes back empty instead of the calls failing.
  anim.setBool("speedIncrease", true);
  EXPECT_FALSE(anim.play("Idle"));
  simulate(0.1f);
  EXPECT_EQ(anim.currentStateName(), "");
  EXPECT_EQ(anim.layerCount(), 0);
}

}  // namespace
}  // namespace tf
