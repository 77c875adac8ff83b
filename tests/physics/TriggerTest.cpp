// Trigger volumes: enter, stay each step, exit; per collider; safe against handlers
// that destroy or deactivate what they touch.
#include "platform/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace tf::test {
namespace {

// By default the volume spans x = 3 to 7. A rider at 5 m/s, whose box reaches 0.25 m ahead of its
// centre, touches it after about 0.55 s and has left it after about 1.45 s. The tests choose their
// run times around these figures.
class Triggers : public PhysicsTest {
 protected:
  // A static trigger box 4 m wide centred at x = 5.
  TriggerLog& volume(const std::string& name = "Volume", float x = 5) {
    Object& o = object(name, Vec3(x, 0, 0));
    auto* b = o.addComponent<BoxCollider>();
    b->setSize(Vec3(4, 4, 4));
    b->setIsTrigger(true);
    // The log also leads back to the volume through object(), which is how tests switch the volume
    // off or add more components.
    return *o.addComponent<TriggerLog>();
  }
  // A body with three colliders (its own box and two child spheres) flying along +X.
  RigidBody& rider(float speed = 5) {
    RigidBody& body = box("Rider", Vec3(0, 0, 0), 0.5f);
    // Keeps the flight level at y = 0, so that the box and both spheres, which reach 0.8 m up and
    // down, cross the 4 m high volume.
    body.setUseGravity(false);
    body.setVelocity(Vec3(speed, 0, 0));
    // The spheres have no body of their own and move with the rider's, yet each is reported under
    // its own object's name.
    object("Head", Vec3(0, 0.6f, 0), &body.object()).addComponent<SphereCollider>()->setRadius(0.2f);
    object("Foot", Vec3(0, -0.6f, 0), &body.object()).addComponent<SphereCollider>()->setRadius(0.2f);
    return body;
  }
};

TEST_F(Triggers, ABodyWithThreeCollidersGivesThreeEntersStaysEachStepAndThreeExits) {
  TriggerLog& log = volume();
  rider();
  simulate(3);  // 15 m: through the volume and out
  for (const char* part : {"Rider", "Head", "Foot"}) {
    EXPECT_EQ(log.count("enter", part), 1) << part;
    EXPECT_EQ(log.count("exit", part), 1) << part;
    // One callback per step from enter to exit, stays in between.
    uint64_t enterFrame = 0, exitFrame = 0;
    std::vector<uint64_t> stays;
    for (auto& e : log.entries) {
      if (e.other != part) continue;
      if (e.phase == "enter") enterFrame = e.frame;
      if (e.phase == "exit") exitFrame = e.frame;
      if (e.phase == "stay") stays.push_back(e.frame);
    }
    // The crossing lasts about 0.9 s, or 45 steps, so more than 10 is a loose lower bound. It also
    // keeps the subtraction below from wrapping round, as the frames are unsigned.
    ASSERT_GT(exitFrame, enterFrame + 10) << part;
    ASSERT_EQ(stays.size(), exitFrame - enterFrame - 1) << part;
    // Enter at frame 28 and exit at 73 would need stays at 29 to 72, 44 in all. Checking each
    // frame as well as the count rules out a gap made up for by a double.
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enterFrame + 1 + i) << part;
  }
}

// The volume touches three colliders of one body, but the body's object hears one enter, for its
// own box; the head's sphere reports to the head.
TEST_F(Triggers, BothObjectsHearTheOverlapWithTheOtherColliderAsArgument) {
  volume();
  RigidBody& body = rider();
  auto* bodyLog = body.object().addComponent<TriggerLog>();
  auto* headLog = body.object().transform().find("Head")->object().addComponent<TriggerLog>();
  simulate(1.5f);
  EXPECT_EQ(bodyLog->count("enter", "Volume"), 1);
  EXPECT_EQ(headLog->count("enter", "Volume"), 1);
  EXPECT_GT(headLog->count("stay", "Volume"), 5);
}

// The sphere reaches 0.5 m down from the rider's centre and the box only 0.3 m, so the trigger
// still dips into the ground once the box rests on it. The finish box spans x = 0.25 to 0.75 and
// is a trigger too, which makes that pair trigger against trigger.
TEST_F(Triggers, ATriggerOnAMovingBodyMeetsTaggedGroundAndOtherTriggers) {
  ground();
  Object& finish = object("Finish", Vec3(0.5f, 1, 0));  // across its fall
  finish.setTag("Finish");
  auto* line = finish.addComponent<BoxCollider>();
  line->setSize(Vec3(0.5f, 2, 4));
  line->setIsTrigger(true);
  // The rider's body volume: a trigger child of a falling, sliding body.
  RigidBody& rider = box("Rider", Vec3(0, 2, 0), 0.6f);
  rider.setVelocity(Vec3(3, 0, 0));
  Object& volume = object("BodyVolume", Vec3(0, 2, 0), &rider.object());
  auto* sphere = volume.addComponent<SphereCollider>();
  sphere->setRadius(0.5f);
  sphere->setIsTrigger(true);
  std::vector<std::string> tags;
  struct TagLog : Component {
    std::vector<std::string>* tags = nullptr;
    void onTriggerEnter(Collider& other) override { tags->push_back(other.object().tag()); }
  };
  volume.addComponent<TagLog>()->tags = &tags;
  simulate(2);
  EXPECT_NE(std::find(tags.begin(), tags.end(), "Ground"), tags.end());
  EXPECT_NE(std::find(tags.begin(), tags.end(), "Finish"), tags.end());
  // The sphere's object has no body, so the lookup has to go up to the parent.
  EXPECT_EQ(sphere->attachedRigidbody(), &rider);
}

// The ground fills y = 0 to 1 inside a volume from -2 to 2, so they overlap throughout. Neither
// has a body, and that alone must keep the log empty.
TEST_F(Triggers, StaticTriggerAndStaticColliderNeverReport) {
  TriggerLog& log = volume("Volume", 0);
  ground(1);  // cuts through the volume
  simulate(0.5f);
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(Triggers, KinematicBodiesSetOffTriggers) {
  TriggerLog& log = volume();
  RigidBody& carried = box("Carried", Vec3(0, 0, 0));
  carried.setIsKinematic(true);
  // Moved by its transform, 0.1 m before each step, the 1 m box touches the volume at about x =
  // 2.5 and stops at x = 6, still inside. One enter is therefore the whole count.
  for (int i = 0; i < 60; ++i) {
    carried.transform().translate(Vec3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_EQ(log.count("enter", "Carried"), 1);
}

// The body starts at the volume's centre, so only the switching off and on can end or restart the
// overlap. The first exit is checked before another step runs, as it must come from within
// setActive.
TEST_F(Triggers, DeactivatingTheVolumeEndsTheOverlapAtOnce) {
  TriggerLog& volumeLog = volume();
  RigidBody& body = box("Body", Vec3(5, 0, 0));
  body.setUseGravity(false);
  auto* bodyLog = body.object().addComponent<TriggerLog>();
  steps(5);
  ASSERT_EQ(bodyLog->count("enter"), 1);
  volumeLog.object().setActive(false);
  EXPECT_EQ(bodyLog->count("exit", "Volume"), 1) << "the exit comes with the deactivation";
  EXPECT_EQ(volumeLog.count("exit"), 0) << "the inactive volume hears nothing";
  // Taken after the switch-off, so that any stay in the next five steps shows up as a difference.
  int stays = bodyLog->count("stay");
  steps(5);
  EXPECT_EQ(bodyLog->count("stay"), stays);
  EXPECT_EQ(bodyLog->count("exit"), 1);
  volumeLog.object().setActive(true);
  steps(1);
  EXPECT_EQ(bodyLog->count("enter"), 2) << "shown again, it is entered again";
}

// Destroys or hides whatever enters, as a pickup does.
class Grabber : public Component {
 public:
  // HideSelf acts on the handler's own object, the others on what came in.
  enum class How { Destroy, DestroyNow, Hide, HideSelf } how = How::Destroy;
  int seen = 0;
  void onTriggerEnter(Collider& other) override {
    ++seen;
    // The collider may belong to a child such as Head; going to the root takes the whole rider
    // away, along with colliders whose own callbacks may still be due.
    Object& root = other.object().transform().root()->object();
    switch (how) {
      case How::Destroy: scene().destroy(root); break;
      case How::DestroyNow: scene().destroyImmediate(root); break;
      case How::Hide: root.setActive(false); break;
      case How::HideSelf: object().setActive(false); break;
    }
  }
};

// Each way gets its own runtime, so nothing destroyed or hidden in one case reaches the next. The
// rider's three colliders share a centre and are nearly the same size, so their overlaps begin
// close together and the handler acts while others are starting.
TEST_F(Triggers, HandlersMayDestroyOrHideEitherSideMidDispatch) {
  for (Grabber::How how :
       {Grabber::How::Destroy, Grabber::How::DestroyNow, Grabber::How::Hide, Grabber::How::HideSelf}) {
    Runtime local(1);
    local.log().setEcho(false);
    installPhysics(local);
    Scene& s = local.newScene();
    Object& v = s.createObject("Volume");
    v.transform().setPosition(Vec3(2, 0, 0));
    auto* trigger = v.addComponent<BoxCollider>();
    trigger->setSize(Vec3(2, 2, 2));
    trigger->setIsTrigger(true);
    auto* grab = v.addComponent<Grabber>();
    grab->how = how;
    auto* volumeLog = v.addComponent<TriggerLog>();
    Object& r = s.createObject("Rider");
    r.addComponent<BoxCollider>()->setSize(Vec3(0.5f));
    auto* rb = r.addComponent<RigidBody>();
    rb->setUseGravity(false);
    rb->setVelocity(Vec3(5, 0, 0));
    auto* riderLog = r.addComponent<TriggerLog>();
    for (const char* part : {"Head", "Foot"}) {
      Object& p = s.createObject(part, &r.transform());
      p.addComponent<SphereCollider>()->setRadius(0.2f);
      p.addComponent<TriggerLog>();
    }
    for (int i = 0; i < 60; ++i) local.frame(kStep);
    int h = static_cast<int>(how);
    EXPECT_GE(grab->seen, 1) << h;
    if (how == Grabber::How::HideSelf) {
      EXPECT_EQ(grab->seen, 1) << "a hidden volume hears no more enters";
      // The rider's log is read only in this case, where the rider survives; in the destroying
      // cases the pointer no longer has an object behind it.
      EXPECT_EQ(riderLog->count("exit", "Volume"), 1) << h;
      continue;
    }
    // Whatever the handler did, each overlap the volume heard of has ended.
    for (const char* part : {"Rider", "Head", "Foot"}) {
      // Stays empty when the volume never heard of this part, which is allowed: the rider may be
      // gone before that part's enter is delivered.
      std::string last;
      for (auto& e : volumeLog->entries)
        if (e.other == part) last = e.phase;
      EXPECT_TRUE(last.empty() || last == "exit") << part << " still inside, case " << h << " last " << last;
    }
    // Guards against the loop above passing merely because the log is empty.
    EXPECT_GE(volumeLog->count("exit"), 1) << h;
  }
}

}  // namespace
}  // namespace tf::test

namespace tf::test {
namespace {

// Counts every trigger callback; unloading must not call any.
class Counter : public Component {
 public:
  // Points at a counter in the test and must be set before the first step, since the handlers use
  // it without a null check.
  int* calls = nullptr;
  void onTriggerEnter(Collider&) override { ++*calls; }
  void onTriggerStay(Collider&) override { ++*calls; }
  void onTriggerExit(Collider&) override { ++*calls; }
};

TEST_F(Triggers, UnloadingTheSceneCallsNoHandlers) {
  int calls = 0;
  volume().object().addComponent<Counter>()->calls = &calls;
  RigidBody& body = box("Body", Vec3(5, 0, 0));
  body.setUseGravity(false);
  body.object().addComponent<Counter>()->calls = &calls;
  steps(3);
  // Shows that the overlap is live and the handlers are connected; otherwise an unchanged count
  // after unloading would prove nothing.
  ASSERT_GT(calls, 0);
  int before = calls;
  rt.newScene("Next");  // the old scene and its world go away
  EXPECT_EQ(calls, before);
  // Catches callbacks that were put off to a later step instead of being made during the
  // unloading.
  steps(2);
  EXPECT_EQ(calls, before);
}

}  // namespace
}  // namespace tf::test
