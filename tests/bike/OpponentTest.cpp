// The opponent's bike: its passive half of the driving model, its flips, its label, its
// class-level flags apart from the player's, and the path carrier that moves it.
#include <gtest/gtest.h>

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller_AI.h"
#include "platform/core/Json.h"
#include "platform/content/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/Store.h"
#include "props/PathCarrier.h"
#include "props/Register.h"
#include "tests/bike/BikeWorld.h"

namespace tf::test {
namespace {

// Two fixtures put the opponent's controller to work. LoneFrame gives it a bare body, so its
// turning and flip logic can be checked angle by angle, while Opponent builds the full template
// for its wiring, label, crash flags and towing. Score, crash and control flags are static on both
// the player's and the opponent's controller, so several tests compare the two sets to show that
// neither writes into the other. pitchOf reads the frame's pitch in degrees for both fixtures.
float pitchOf(const RigidBody& body) { return eulerFromQuat(body.rotation()).z; }

// The opponent controller on a lone frame: no wheels (so no wheel ever touches the
// ground) and no levelling torque (groundedWeightFactor 0), so that only the pull
// towards riding upright turns it.
struct LoneFrame {
  BikeWorld w;
  Motorcycle_Controller_AI* ai = nullptr;
  RigidBody* frame = nullptr;
  LoneFrame(float pitch, bool inAir) {
    Object& root = w.scene().createObject("Opponent");
    // The body is a child of the controller's object, so turning it leaves the controller's own
    // transform alone.
    Object& f = w.scene().createObject("Frame", &root.transform());
    f.transform().setPosition({0, 20, 0});
    f.transform().setRotation(quatFromEuler({0, 0, pitch}));
    frame = f.addComponent<RigidBody>();
    // Without gravity the frame stays up where it was placed, and nothing but the controller acts
    // on it.
    frame->setUseGravity(false);
    f.addComponent<BoxCollider>()->setSize({1, 0.3f, 0.24f});
    ai = root.addComponent<Motorcycle_Controller_AI>();
    ai->body = frame;
    ai->groundedWeightFactor = 0;
    ai->inAir = inAir;
  }
};

TEST(OpponentTest, InTheAirTheFrameIsTurnedTowardsFiveDegreesEveryStepWhateverInAirSays) {
  const Quat upright = quatFromEuler({0, 0, 5});
  for (bool inAir : {false, true})
    for (float start : {150.f, 60.f, 300.f}) {
      SCOPED_TRACE(testing::Message() << "from " << start << (inAir ? ", inAir" : ""));
      LoneFrame t(start, inAir);
      int steps = 0;
      for (int frame = 0; frame < 30; ++frame) {
        float before = pitchOf(*t.frame);
        // One step of 20 ms turns by the normalised blend by 20 x 0.02 = 0.4 towards 5 degrees.
        float blended = eulerFromQuat(lerp(t.frame->rotation(), upright, 0.4f)).z;
        // A frame of 1/60 s is about 16.7 ms, shorter than a physics step, so it runs one step or
        // none. That is why each frame must match either the blended angle or the unchanged one.
        t.w.runtime().frame(1.f / 60);
        float after = pitchOf(*t.frame);
        bool stepped = std::abs(after - blended) < 1e-3f;
        EXPECT_TRUE(stepped || std::abs(after - before) < 1e-3f) << "frame " << frame << ": " << before << " -> " << after;
        // Turns below 0.01 degrees aren't counted. From 60 degrees the first step covers about 22
        // of the 55 to go and each later one about 0.6 of the one before, so some 16 count, just
        // above the 15 required.
        if (stepped && std::abs(blended - before) > 1e-2f) ++steps;
        // The turn is set on the rotation directly and leaves no spin behind to carry the frame
        // past its target.
        EXPECT_EQ(t.frame->angularVelocity(), Vec3(0));
      }
      EXPECT_GE(steps, 15);  // at most one 20 ms step runs in a frame of 1/60 s
      EXPECT_NEAR(pitchOf(*t.frame), 5, 0.01f);
    }
}

struct Opponent {
  BikeWorld w;
  Motorcycle_Controller_AI* ai = nullptr;
  Object* root = nullptr;
  explicit Opponent(const Vec3& at = {0, 0, -2}, bool track = true) {
    // Done before the template is instantiated and before a test adds a PathCarrier to the scene.
    registerProps(w.runtime());
    if (track) w.buildTrack({});
    root = instantiate(w.scene(), *w.runtime().assets().load<Template>("templates/bikes/Opponent"), at,
                       Quat(1, 0, 0, 0));
    // Throwing here makes the test fail with a message instead of crashing on the null root in the
    // next line.
    if (!root) throw std::runtime_error("cannot build the opponent");
    ai = root->getComponent<Motorcycle_Controller_AI>();
  }
  // Does not check for a missing path, so pass only paths that the template contains.
  Object& find(const std::string& path) { return root->transform().find(path)->object(); }
};

TEST(OpponentTest, ItsFlipsShowItsBannersAndPlayTheirSoundsAndScoreNothing) {
  // The score is static and would otherwise carry over from a test run earlier in the same
  // process.
  Motorcycle_Controller::score = 0;
  // 5 degrees is the angle the controller pulls towards, so the short ride below starts it up
  // without turning the frame.
  LoneFrame t(5, false);
  Scene& scene = t.w.scene();
  Object& banners = scene.createObject("Banners");
  auto* pop = banners.addComponent<Animator>();
  pop->controller = t.w.runtime().assets().load<AnimatorController>("animators/OpponentBanner.json");
  Object* flips[2];
  for (int i = 0; i < 2; ++i) {
    flips[i] = &scene.createObject(i ? "BackFlip" : "FrontFlip", &banners.transform());
    flips[i]->setActive(false);
    auto* sound = flips[i]->addComponent<AudioSource>();
    // With play on awake off, a banner that is merely switched on stays silent, so the isPlaying
    // check below proves that the controller started the sound.
    sound->playOnAwake = false;
    sound->clip = t.w.runtime().assets().load<AudioClip>("sounds/flip.wav");
  }
  Object &front = *flips[0], &back = *flips[1];
  t.ai->frontFlip = &front;
  t.ai->backFlip = &back;
  t.w.ride(0.1f);
  // Turned by hand: out of the physics world the frame's pose is its transform's, and
  // frames too short for a physics step leave nothing to pull it back.
  t.frame->setEnabled(false);
  auto turnTo = [&](float pitch) {
    t.frame->transform().setRotation(quatFromEuler({0, 0, pitch}));
    t.w.runtime().frame(0.001f);
  };
  struct Case {
    float landing;
    Object *shown, *hidden;
  };
  // From 215 the pitch going on up to 330 is a back flip, and coming down to 20 is a front flip.
  // Running them in this order also shows that the second flip hides the banner left by the first.
  for (Case c : {Case{330, &back, &front}, Case{20, &front, &back}}) {
    SCOPED_TRACE(c.shown->name());
    turnTo(100);
    turnTo(215);  // through the arming band
    // Reaching the band only arms the flip; the banner waits for the landing angle.
    EXPECT_FALSE(c.shown->activeSelf());
    turnTo(c.landing);
    EXPECT_TRUE(c.shown->activeSelf());
    EXPECT_FALSE(c.hidden->activeSelf());
    EXPECT_TRUE(c.shown->getComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(pop->isInState("Pop"));
    EXPECT_EQ(Motorcycle_Controller_AI::score, 0);
    EXPECT_EQ(Motorcycle_Controller::score, 0);
    turnTo(c.landing);  // a flip is counted once
    // Reads the controller's own flip flag by name through its class info. It must be down again,
    // since the pitch hasn't been back through the arming band.
    EXPECT_FALSE(t.ai->classInfo()->field("flip")->write(t.ai).get<bool>());
  }
}

TEST(OpponentTest, ItsTemplateWiresItsOwnPartsAndSwitchesThePlayersOff) {
  Opponent t;
  t.w.ride(0.1f);
  Motorcycle_Controller_AI& ai = *t.ai;
  EXPECT_EQ(Motorcycle_Controller_AI::instance.get(), &ai);
  EXPECT_EQ(Motorcycle_Controller::instance.get(), nullptr);  // the player's controller never started
  // The bike inside the template still carries the player's controller, switched off, so it never
  // claims the player's static instance.
  EXPECT_FALSE(t.find("Bike").getComponent<Motorcycle_Controller>()->enabled());
  EXPECT_EQ(&ai.body->object(), &t.find("Bike/Frame"));
  EXPECT_EQ(ai.body->object().tag(), "Untagged");  // no prop reacts to it
  EXPECT_TRUE(t.find("Bike/RiderB").activeSelf());
  EXPECT_FALSE(t.find("Bike/RiderA").activeSelf());
  EXPECT_EQ(&ai.hips->object(), &t.find("Bike/RiderB/Pelvis"));
  EXPECT_FALSE(t.find("Bike/RiderB/Torso/BodyTrigger").getComponent<BodyTrigger>()->enabled());
  EXPECT_TRUE(t.find("Bike/RiderB/Torso/Jacket2").activeSelf());
  EXPECT_FALSE(t.find("Bike/RiderB/Torso/Jacket0").activeSelf());
  EXPECT_EQ(ai.frontFlip.get(), &t.find("Rig/Banners/FrontFlip"));
  EXPECT_EQ(&ai.exhaust->object(), &t.find("Rig/Exhaust"));
  // The rig with the banners, label and exhaust sits beside the bike in the hierarchy and not
  // under its frame, so it has to be moved along with it.
  EXPECT_NEAR(t.find("Rig").transform().position().x, ai.body->position().x, 1e-4f);
}

TEST(OpponentTest, ItsNameLabelReadsTheStoredNameWhichAFreshStoreLeavesEmpty) {
  for (const char* stored : {"", "Kestrel"}) {
    SCOPED_TRACE(stored);
    Opponent t;
    // Nothing is written for the blank case, so the key stays unset as in a fresh store.
    if (*stored) t.w.runtime().service<Store>()->setString("opponentName", stored);
    auto* label = t.find("Rig/Label").getComponent<TextMesh>();
    // Filler text, so that a blank label at the end shows the controller wrote it and not that
    // nothing happened.
    label->text = "before start";
    t.w.ride(0.1f);
    EXPECT_EQ(t.ai->opponentName.get(), label);
    EXPECT_EQ(label->text, stored);
  }
}

// A static box tagged "Ground" set down on a rider's body volume.
void groundOn(BikeWorld& w, const Object& bodyTrigger) {
  Object& g = w.scene().createObject("Rock");
  g.setTag("Ground");
  g.transform().setPosition(bodyTrigger.transform().position());
  g.addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
}

TEST(OpponentTest, ThePlayersCrashLeavesTheOpponentsFlagsAndTheOpponentsRiderCrashesNobody) {
  Opponent t;
  Motorcycle_Controller& player = t.w.spawn("templates/bikes/Scrambler");
  t.w.ride(0.5f);
  ASSERT_EQ(Motorcycle_Controller_AI::instance.get(), t.ai);
  // The opponent's rider is hit first, while the player's crash flag is still down. After the
  // player's own crash, a wrongly raised flag could no longer be told apart.
  groundOn(t.w, t.find("Bike/RiderB/Torso/BodyTrigger"));
  t.w.ride(0.2f);
  EXPECT_FALSE(Motorcycle_Controller::crash);
  EXPECT_TRUE(Motorcycle_Controller::isControllable);
  // Nothing is stored for the player's choice, so the fresh default, RiderA, is the visible rider
  // whose trigger counts.
  Transform* playerTrigger = player.object().transform().find("RiderA/Torso/BodyTrigger");
  ASSERT_NE(playerTrigger, nullptr);
  groundOn(t.w, playerTrigger->object());
  t.w.ride(0.2f);
  EXPECT_TRUE(Motorcycle_Controller::crash);
  EXPECT_FALSE(Motorcycle_Controller::isControllable);
  EXPECT_FALSE(Motorcycle_Controller_AI::crash);
  EXPECT_FALSE(Motorcycle_Controller_AI::crashed);
  EXPECT_TRUE(Motorcycle_Controller_AI::isControllable);
}

TEST(OpponentTest, WithoutACarrierItStandsWhateverKeysAreHeldAndACarrierTowsItAlongThePath) {
  struct Case {
    bool carried;
    float at, xMin, xMax;
  };
  // The path is 40 long at speed 8, so it takes 5 s. After 3 s the carrier is nominally at 24, and
  // the range from 18 leaves room for the bike to trail it; at 9 s the bike must be resting at the
  // end, near 40.
  for (Case c : {Case{false, 3, -0.5f, 0.5f}, Case{true, 3, 18, 25}, Case{true, 9, 39, 41}}) {
    SCOPED_TRACE(testing::Message() << (c.carried ? "carried" : "alone") << " at " << c.at << " s");
    Opponent t;
    if (c.carried) {
      auto* carrier = t.w.scene().createObject("Path").addComponent<PathCarrier>();
      carrier->Opponent = t.root;
      carrier->Points = {{0, 0.8f, -2}, {40, 0.8f, -2}};
      carrier->Speed = 8;
    }
    // Held in the carried cases too, so the positions below also show that the player's throttle
    // adds nothing to the tow.
    t.w.hold(Key::Up, true);
    t.w.ride(c.at);
    Vec3 p = t.ai->body->position();
    EXPECT_GE(p.x, c.xMin);
    EXPECT_LE(p.x, c.xMax);
    // The opponent keeps to its own line at z = -2, where the path lies too.
    EXPECT_NEAR(p.z, -2, 0.01f);
    EXPECT_LT(std::abs(pitchOf(*t.ai->body) - 5), 15);  // upright, not thrown
  }
}

}  // namespace
}  // namespace tf::test
