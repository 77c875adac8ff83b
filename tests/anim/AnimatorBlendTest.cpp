// What the animator writes: cross-fades, layer weights, component properties by
// reflection or registered accessors, and clips whose targets are missing.
#include "platform/core/Json.h"
#include "tests/anim/AnimFixture.h"

namespace tf {
namespace {

// A renderer-like component whose colour lives behind an accessor, as a renderer's
// own material copy does.
class Paint : public Component {
 public:
  // Describes no fields on purpose: reflection cannot find a colour here, so a curve can reach it
  // only through a registered accessor.
  static void describe(ClassBuilder<Paint>&) {}
  Color& tint() { return tint_; }

 private:
  Color tint_{1, 1, 1, 1};
};

float rollOf(const Object& o) { return o.transform().localEulerAngles().z; }

TEST_F(AnimFixture, CameraFieldOfViewCrossFadesBetweenStates) {
  Object& cam = make("Camera");
  StandInCamera& lens = *cam.addComponent<StandInCamera>();
  Animator& anim = animate(cam, "animators/CameraSpeed.json");
  rt.frame(kFrame);
  EXPECT_EQ(lens.fieldOfView, 60.f);
  // Setting the flag changes nothing by itself; the transition begins in the next frame, which is
  // why one is run before isInTransition is checked.
  anim.setBool("speedIncrease", true);
  rt.frame(kFrame);
  EXPECT_TRUE(anim.isInTransition());
  simulate(0.25f);
  // Going from 60 to 72 over 30 frames is 0.4 degrees a frame, so a tolerance of 0.3 still catches
  // a fade that is one frame off.
  EXPECT_NEAR(lens.fieldOfView, 66.f, 0.3f) << "half-way through the 0.5 s fade";
  EXPECT_TRUE(anim.isInState("Normal")) << "the source state plays until the fade ends";
  // The total passes the 0.5 s fade, so the target state is now the current one and its value is
  // exact, with nothing of the source mixed in.
  simulate(0.3f);
  EXPECT_TRUE(anim.isInState("Fast"));
  EXPECT_FALSE(anim.isInTransition());
  EXPECT_EQ(lens.fieldOfView, 72.f);
  anim.setBool("breakPressed", true);  // "Any" with no fade: back at once
  rt.frame(kFrame);
  EXPECT_EQ(lens.fieldOfView, 60.f);
}

TEST_F(AnimFixture, LayerWeightChangesThePose) {
  struct Case {
    float weight;
    float spineRoll;  // degrees; base layer 10, upper layer 50
    float headY;      // only the upper layer moves the head; its rest height is 0.5
  };
  // The upper layer is mixed over what lies below it by its weight. At 0.5 the spine gets 10 + (50
  // - 10) * 0.5 = 30. The base layer has no curve for the head, so its rest height stands in: 0.5
  // + (2 - 0.5) * 0.5 = 1.25.
  for (Case c : {Case{0, 10, 0.5f}, Case{0.5f, 30, 1.25f}, Case{1, 50, 2}}) {
    SCOPED_TRACE(c.weight);
    Object& rider = make("Rider");
    Object& hips = make("Hips", &rider);
    Object& spine = make("Spine", &rider);
    Object& head = make("Head", &rider);
    // Moved before the animator is attached, so that 0.5 and not 0 counts as the rest height.
    head.transform().setLocalPosition(Vec3(0, 0.5f, 0));
    Animator& anim = animate(rider, "animators/RiderLean.json");
    ASSERT_EQ(anim.layerCount(), 2);
    EXPECT_EQ(anim.layerWeight(1), 0.f) << "the file's starting weight";
    anim.setLayerWeight(1, c.weight);
    rt.frame(kFrame);
    EXPECT_NEAR(rollOf(spine), c.spineRoll, 0.05f);
    EXPECT_NEAR(head.transform().localPosition().y, c.headY, 1e-4f);
    EXPECT_EQ(hips.transform().localPosition(), Vec3(0, 1, 0)) << "the upper layer does not animate the hips";
  }
}

// No other layer writes the head, so at weight 0 nothing would overwrite its last height. The
// animator has to put the rest value back itself, or the head would stay at 2.
TEST_F(AnimFixture, LoweredLayerWeightReturnsItsOwnChannelsToRest) {
  Object& rider = make("Rider");
  make("Hips", &rider);
  make("Spine", &rider);
  Object& head = make("Head", &rider);
  Animator& anim = animate(rider, "animators/RiderLean.json");
  anim.setLayerWeight(1, 1);
  rt.frame(kFrame);
  EXPECT_EQ(head.transform().localPosition().y, 2.f);
  anim.setLayerWeight(1, 0);
  rt.frame(kFrame);
  EXPECT_EQ(head.transform().localPosition().y, 0.f);
}

TEST_F(AnimFixture, ComponentPropertiesAnimateByReflectionOrAccessor) {
  rt.types().add<Paint>("Paint");
  // Registered under the type and property names that the curve below uses. The 4 is the number of
  // values in a sample, and the getter and setter must agree on their order.
  AnimatedProperties::of(rt).add("Paint", "color",
                                 {4,
                                  [](Component& c) {
                                    Color& t = static_cast<Paint&>(c).tint();
                                    return Sample{t.r, t.g, t.b, t.a};
                                  },
                                  [](Component& c, const Sample& s) {
                                    static_cast<Paint&>(c).tint() = Color{s[0], s[1], s[2], s[3]};
                                  }});
  // The three curves take three routes: a registered accessor, a reflected field and the object's
  // own active flag. Colours may be hex text or an array; hex without alpha means fully opaque.
  Json j = Json::parse(R"({"layers": [{"states": [{"name": "Fade", "clip": {"curves": [
      {"path": "Body", "component": "Paint", "property": "color",
       "keys": [{"time": 0, "value": "#ff0000"}, {"time": 1, "value": [0, 0, 1, 0.5]}]},
      {"path": "Eye", "component": "Camera", "property": "fieldOfView",
       "keys": [{"time": 0, "value": 40}, {"time": 1, "value": 80}]},
      {"path": "Lamp", "property": "active",
       "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]}}]}]})");
  Object& root = make("Prop");
  Paint& paint = *make("Body", &root).addComponent<Paint>();
  StandInCamera& eye = *make("Eye", &root).addComponent<StandInCamera>();
  Object& lamp = make("Lamp", &root);
  Animator& anim = *root.addComponent<Animator>();
  anim.setController(Asset<AnimatorController>(parseController(j, "inline", {}), "inline"));
  // A quarter of the way between the keys: red falls to 0.75, blue rises to 0.25, alpha goes from
  // 1 towards 0.5 and reaches 0.875, and the field of view is 40 + 40 * 0.25 = 50.
  simulate(0.25f);
  EXPECT_NEAR(paint.tint().r, 0.75f, 0.02f);
  EXPECT_NEAR(paint.tint().b, 0.25f, 0.02f);
  EXPECT_NEAR(paint.tint().a, 0.875f, 0.01f);
  EXPECT_NEAR(eye.fieldOfView, 50.f, 0.5f);
  EXPECT_TRUE(lamp.activeSelf());
  // At 0.75 s the lamp's key at 0.5 s has passed. Before that key the flag stayed true, since
  // there is nothing between true and false to blend.
  simulate(0.5f);
  EXPECT_FALSE(lamp.activeSelf()) << "flags hold from key to key";
  // Now at 1.25 s, past the last keys: the clip does not loop, so the end values hold and can be
  // compared exactly.
  simulate(0.5f);
  EXPECT_EQ(paint.tint(), (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(eye.fieldOfView, 80.f);
}

TEST_F(AnimFixture, MissingTargetsAreSkippedAndReportedOnce) {
  // Three curves fail in different ways: no child called Gone, no zoom property on the camera, and
  // no Paint component on Here. The fourth fits and has to play regardless of them.
  Json j = Json::parse(R"({"layers": [{"states": [{"name": "S", "clip": {"curves": [
      {"path": "Gone", "property": "position", "keys": [{"time": 0, "value": [1, 1, 1]}]},
      {"path": "Here", "component": "Camera", "property": "zoom", "keys": [{"time": 0, "value": 1}]},
      {"path": "Here", "component": "Paint", "property": "color", "keys": [{"time": 0, "value": 1}]},
      {"path": "Here", "property": "position", "keys": [{"time": 0, "value": [0, 3, 0]}]}]}}]}]})");
  Object& root = make("Prop");
  Object& here = make("Here", &root);
  here.addComponent<StandInCamera>();
  Animator& anim = *root.addComponent<Animator>();
  anim.setController(Asset<AnimatorController>(parseController(j, "inline", {}), "inline"));
  // Thirty frames, so a report repeated per frame would be counted 30 times instead of once.
  simulate(0.5f);
  EXPECT_EQ(here.transform().localPosition(), Vec3(0, 3, 0)) << "the curves that do fit still play";
  EXPECT_EQ(logLinesWith("\"Gone\""), 1u);
  EXPECT_EQ(logLinesWith("no property \"zoom\""), 1u);
  EXPECT_EQ(logLinesWith("has no Paint"), 1u);
}

TEST_F(AnimFixture, WholeTurnKeysSpinRatherThanStandStill) {
  // Euler keys interpolate per angle: 0 to 360 is a full turn, not no turn at all.
  Object& coin = make("Coin");
  Object& model = make("Model", &coin);
  animate(coin, "animators/Coin.json");
  float previous = 0, travelled = 0;
  for (int i = 0; i < 60; ++i) {
    rt.frame(kFrame);
    float y = model.transform().localEulerAngles().y;
    // The angle read back wraps at 360, so comparing only start and end would show almost no
    // movement. Summing the signed step of each frame, about 6 degrees, crosses the wrap correctly
    // and adds up to the full turn.
    travelled += deltaAngle(previous, y);
    previous = y;
  }
  EXPECT_NEAR(travelled, 360.f, 1.f);
}

}  // namespace
}  // namespace tf
