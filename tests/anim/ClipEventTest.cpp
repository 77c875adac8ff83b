// Clip events: named operations called as playback passes their times.
#include "platform/anim/ClipEvents.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "tests/anim/AnimFixture.h"

namespace tf {
namespace {

// Records what playback calls on it, in order, so a test can compare the whole sequence. The names
// given in describe are the ones clip events use. The tests that use it register the type before
// they add one to an object.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  static void describe(ClassBuilder<Listener>& c) {
    c.op("Ding", &Listener::Ding).op("Count", &Listener::Count).op("Switch", &Listener::Switch);
  }
  // The time is rounded to hundredths of a second so that it can be compared as text. A first
  // frame of 1/60 s gives 1.67 and is heard as "Ding@2".
  void Ding() { heard.push_back("Ding@" + std::to_string(static_cast<int>(std::lround(time().time * 100)))); }
  void Count(int n) { heard.push_back("Count " + std::to_string(n)); }
  // Changes the state from inside an event call, while the animator is still playing the old
  // state. It needs an Animator on the same object, and it records itself first so that its entry
  // comes before those of the new state.
  void Switch() {
    heard.push_back("Switch");
    object().getComponent<Animator>()->play("Other");
  }
};

std::shared_ptr<AnimationClip> clipWith(const char* json) {
  return parseClip(Json::parse(json), "inline", "", "Clip");
}

TEST(ClipEvents, PlaybackPassesEachEventOncePerPass) {
  auto clip = clipWith(R"({"length": 1, "curves": [], "events": [
      {"time": 0, "operation": "A"}, {"time": 0.5, "operation": "B"}, {"time": 1, "operation": "C"}]})");
  struct Case {
    const char* name;
    double from, to;
    bool loop, fromStart;
    std::vector<std::string> expected;
  };
  // A step covers the times after "from" up to and including "to": 0.4 to 0.5 passes B, and 0.5 to
  // 0.6 does not pass it again. The start event needs fromStart, since nothing lies before time 0.
  // Times run on past the length when looping, so 0.9 to 1.6 meets C at 1, A at the start of the
  // next pass and B at 1.5, in that order.
  const Case cases[] = {
      {"first step", 0, 0.1, false, true, {"A"}},
      {"later step skips the start", 0, 0.1, false, false, {}},
      {"across the middle", 0.4, 0.6, false, false, {"B"}},
      {"onto an event", 0.4, 0.5, false, false, {"B"}},
      {"off an event", 0.5, 0.6, false, false, {}},
      {"past the end once", 0.9, 1.3, false, false, {"C"}},
      {"beyond the end", 1.3, 1.6, false, false, {}},
      {"loop wraps", 0.9, 1.6, true, false, {"C", "A", "B"}},
      {"second pass", 1.4, 1.6, true, false, {"B"}},
      {"backwards is nothing", 0.6, 0.4, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ClipEvent> out;
    passedEvents(*clip, c.from, c.to, c.loop, c.fromStart, out);
    std::vector<std::string> names;
    for (auto& e : out) names.push_back(e.operation);
    // Comparing whole lists checks the order of the events as well as which ones were passed.
    EXPECT_EQ(names, c.expected);
  }
}

TEST_F(AnimFixture, AnimationPlayerCallsClipEventsOnItsObject) {
  rt.types().add<Listener>("Listener");
  Object& prop = make("Prop");
  Listener& ear = *prop.addComponent<Listener>();
  Animation& player = *prop.addComponent<Animation>();
  player.clip = Asset<AnimationClip>(clipWith(R"({"length": 1, "curves": [], "events": [
      {"time": 0, "operation": "Ding"}, {"time": 0.5, "operation": "Count", "argument": 3},
      {"time": 0.75, "operation": "Count", "argument": "three"}, {"time": 1, "operation": "Ding"}]})"),
                                     "inline");
  player.play();
  // Two seconds is twice the clip's length, so events repeated after the end would show up as
  // extra entries.
  simulate(2.f);
  // The start event is heard on the first frame and the end event at 1 s. The event at 0.75 leaves
  // no entry, because its text does not fit Count's int and the call is not made.
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"Ding@2", "Count 3", "Ding@100"}));
  EXPECT_EQ(logLinesWith("event Count"), 1u) << "the argument that does not fit is reported";
}

TEST_F(AnimFixture, LoopingClipRepeatsItsEventsEveryPass) {
  rt.types().add<Listener>("Listener");
  Object& prop = make("Prop");
  Listener& ear = *prop.addComponent<Listener>();
  Animation& player = *prop.addComponent<Animation>();
  player.clip = Asset<AnimationClip>(
      clipWith(R"({"loop": true, "length": 0.5, "curves": [], "events": [{"time": 0.25, "operation": "Ding"}]})"),
      "inline");
  player.play();
  // With a pass of 0.5 s the event is due at 0.25, 0.75 and 1.25. Stopping at 1.2 s leaves just
  // the first two.
  simulate(1.2f);
  EXPECT_EQ(ear.heard, (std::vector<std::string>{"Ding@25", "Ding@75"}));
}

TEST_F(AnimFixture, AnimatorStateEventsMayPlayAnotherState) {
  rt.types().add<Listener>("Listener");
  Json j = Json::parse(R"({"layers": [{"states": [
      {"name": "Intro", "clip": {"length": 1, "curves": [], "events": [{"time": 0.5, "operation": "Switch"}]}},
      {"name": "Other", "clip": {"length": 1, "curves": [], "events": [{"time": 0, "operation": "Ding"}]}}]}]})");
  Object& o = make("Stage");
  Listener& ear = *o.addComponent<Listener>();
  Animator& anim = *o.addComponent<Animator>();
  anim.setController(Asset<AnimatorController>(parseController(j, "inline", {}), "inline"));
  // "Intro" reaches its event at 0.5 and Switch plays "Other", whose own event sits at time 0.
  // Exactly two entries means that neither event was called twice over the change of state.
  simulate(1.f);
  EXPECT_TRUE(anim.isInState("Other"));
  ASSERT_EQ(ear.heard.size(), 2u);
  EXPECT_EQ(ear.heard[0], "Switch");
  // Just the start of the text is compared, so the test does not depend on which frame the change
  // falls on.
  EXPECT_EQ(ear.heard[1].substr(0, 5), "Ding@") << "the new state's start event fires on its first frame";
  anim.setEnabled(false);
  simulate(2.f);
  EXPECT_EQ(ear.heard.size(), 2u) << "a disabled animator calls nothing";
}

}  // namespace
}  // namespace tf
