/*
 * Checks the order in which a Runtime calls component hooks, system phases and routines within a
 * frame. Recorder and TraceSystem append a word per call to the vector behind gTrace, and the
 * tests compare that list with the expected one, so an extra, missing or misplaced call fails. The
 * fixture points gTrace at its own vector before a scene exists. Frame lengths are set against the
 * 0.02 s fixed step, which decides the frames that run physics.
 */
#include <gtest/gtest.h>

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

std::vector<std::string>* gTrace = nullptr;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Component {
 public:
  std::string name = "r";
  static void describe(ClassBuilder<Recorder>& c) { c.field("name", &Recorder::name); }
  void note(const char* hook) { gTrace->push_back(name + "." + hook); }

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};

class TraceSystem : public System {
 public:
  void pollInput(Runtime&) override { gTrace->push_back("input"); }
  void physicsStep(Scene&, float) override { gTrace->push_back("physics"); }
  void uiEvents(Scene&) override { gTrace->push_back("ui"); }
  void advance(Scene&, float) override { gTrace->push_back("advance"); }
  void draw(Scene&) override { gTrace->push_back("draw"); }
  void endFrame(Runtime&) override { gTrace->push_back("end"); }
};

// Spawns a Recorder named "late" from its update in the first frame, and logs its routine.
class Spawner : public Component {
 public:
  static void describe(ClassBuilder<Spawner>&) {}

 protected:
  void update() override {
    if (spawned_) return;
    spawned_ = true;
    auto& o = scene().createObject("Late");
    auto r = std::make_unique<Recorder>();
    r->name = "late";  // before it wakes, as a template's fields are
    // Adding the component wakes it on the spot, so late.awake falls between ui and advance of the
    // spawning frame.
    o.addComponent(std::move(r));
    startRoutine(tick());
  }
  Routine tick() {
    co_await nextFrame();
    gTrace->push_back("routine");
  }

 private:
  bool spawned_ = false;
};

struct FrameOrderTest : ::testing::Test {
  std::vector<std::string> trace;
  Runtime rt;
  void SetUp() override {
    gTrace = &trace;
    rt.log().setEcho(false);
    rt.types().add<Recorder>("Recorder");
    rt.types().add<Spawner>("Spawner");
    rt.addSystem(std::make_unique<TraceSystem>());
  }
  void TearDown() override {
    // Comes first because a Recorder hook called during unloading would write through gTrace.
    rt.unloadScene();
    gTrace = nullptr;
  }
};

TEST_F(FrameOrderTest, HooksRunInTheDocumentedOrderOverTwoFrames) {
  Scene& s = rt.newScene();
  // The batch holds back awake until endBatch, after the name is set; otherwise the trace would
  // begin with r.awake.
  s.beginBatch();
  s.createObject("A").addComponent<Recorder>()->name = "a";
  s.endBatch();
  // 0.025 s frames: the first runs one fixed step, the second one more (0.05 total).
  rt.frame(0.025f);
  // The first frame leaves 0.005 s over from its step; this one makes that 0.03 s, again enough
  // for just one step.
  rt.frame(0.025f);
  std::vector<std::string> expected = {
      "a.awake", "a.onEnable",
      // frame 1
      "input", "a.start", "a.fixedUpdate", "physics", "ui", "a.update", "advance", "a.lateUpdate", "draw", "end",
      // frame 2
      "input", "a.fixedUpdate", "physics", "ui", "a.update", "advance", "a.lateUpdate", "draw", "end"};
  EXPECT_EQ(trace, expected);
}

TEST_F(FrameOrderTest, ObjectCreatedDuringUpdateStartsOnceBeforeItsFirstUpdate) {
  Scene& s = rt.newScene();
  s.createObject("S").addComponent<Spawner>();
  rt.frame(0.01f);  // no fixed step yet: spawns "late" during update
  rt.frame(0.01f);  // 0.02 reached: one fixed step
  rt.frame(0.005f);
  // late wakes in frame one but gets no lateUpdate there; its start comes in frame two, ahead of
  // the fixed step. The 0.005 s third frame is too short for another step.
  std::vector<std::string> expected = {
      "input", "ui", "late.awake", "late.onEnable", "advance", "draw", "end",
      "input", "late.start", "late.fixedUpdate", "physics", "ui", "late.update", "routine", "advance",
      "late.lateUpdate", "draw", "end",
      "input", "ui", "late.update", "advance", "late.lateUpdate", "draw", "end"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.start"), 1);
}

TEST_F(FrameOrderTest, DestructionHappensAtTheEndOfTheFrameAndHiddenObjectsSleep) {
  Scene& s = rt.newScene();
  auto& hidden = s.createObject("H");
  hidden.setActive(false);
  hidden.addComponent<Recorder>()->name = "h";
  auto& gone = s.createObject("G");
  gone.addComponent<Recorder>()->name = "g";
  // The four 0.001 s frames of this test add up to 0.004 s, under one fixed step, so physics stays
  // out of these traces.
  rt.frame(0.001f);
  trace.clear();
  // Takes effect in two parts: g gets no update in the coming frame, but its onDisable and
  // onDestroy wait until after draw.
  s.destroy(gone);
  rt.frame(0.001f);
  EXPECT_EQ(trace, (std::vector<std::string>{"input", "ui", "advance", "draw", "g.onDisable", "g.onDestroy", "end"}));
  trace.clear();
  hidden.setActive(true);  // first shown: wakes now, starts next frame
  rt.frame(0.001f);
  EXPECT_EQ(trace, (std::vector<std::string>{"h.awake", "h.onEnable", "input", "h.start", "ui", "h.update", "advance",
                                             "h.lateUpdate", "draw", "end"}));
  trace.clear();
  hidden.setActive(false);  // hiding the object itself disables its components
  // The second call changes nothing, so the trace holds a single h.onDisable.
  hidden.setActive(false);
  rt.frame(0.001f);
  EXPECT_EQ(trace, (std::vector<std::string>{"h.onDisable", "input", "ui", "advance", "draw", "end"}));
}

}  // namespace
}  // namespace tf
