// The camera tour: arrivals in order and on time in scaled time, and what it does
// with broken stops, halts, jumps and a tour that does not loop.
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/render/Camera.h"
#include "showcase/CameraTour.h"
#include "tests/sandbox/SandboxRun.h"

namespace tf::test {
namespace {

// Runs camera tours frame by frame and checks where the camera ends up, what was logged and how
// many arrivals were counted. Arrivals are taken from the log: a listener turns each matching line
// into a record of its text, the unscaled time and the camera position, so it has to be set before
// the frames it should observe. The first test uses the tour in the Sandbox scene, the last reads
// a field through the type registry, and the rest build a small scene of their own.
struct Arrival {
  std::string line;
  double unscaledTime;
  Vec3 cameraPosition;
};

class CameraTourTest : public ::testing::Test {
 protected:
  // A scene of its own with a camera that tours the given stops.
  CameraTour& tourOf(std::vector<TourStop> stops, float travel = 2, float hold = 1, bool loop = true) {
    // The tour's fields are filled in after the component is added, so the tests count on the tour
    // not judging its stops before the first frame runs.
    Scene& scene = run.rt.newScene("Tour");
    Object& camera = scene.createObject("Camera");
    camera.addComponent<Camera>();
    auto* tour = camera.addComponent<CameraTour>();
    tour->stops = std::move(stops);
    tour->travelSeconds = travel;
    tour->holdSeconds = hold;
    tour->loop = loop;
    return *tour;
  }
  // The listener keeps a reference to the camera object, which must outlive it. The position is
  // read while the line is being logged, so the tour has to place the camera before it reports the
  // arrival.
  void recordArrivals(Object& camera) {
    run.rt.log().setListener([this, &camera](const std::string& line) {
      if (line.find("camera tour reached") != std::string::npos)
        arrivals.push_back({line, run.rt.time().unscaledTime, camera.transform().position()});
    });
  }
  // Members are destroyed in reverse order, so `arrivals` goes before `run`, whose destructor
  // unloads the scene. Without this, a line logged during the unload could still reach the
  // listener and a dead vector.
  void TearDown() override { run.rt.log().setListener(nullptr); }

  static std::vector<TourStop> threeStops() {
    return {{"A", {0, 2, 10}, {0, 0, 0}, 50}, {"B", {10, 2, 10}, {0, 0, 0}, 0}, {"C", {10, 6, 0}, {0, 0, 0}, 70}};
  }

  SandboxRun run{RunMode::Headless};
  std::vector<Arrival> arrivals;
};

TEST_F(CameraTourTest, TheSandboxTourReachesItsStopsInOrderAtHalfSpeed) {
  ASSERT_TRUE(run.load()) << run.error;
  auto* tour = run.scene().findFirst<CameraTour>();
  ASSERT_NE(tour, nullptr);
  recordArrivals(tour->object());
  run.rt.time().timeScale = 0.5f;
  // Pace shortens the travel but not the hold. With a hold of 1, a travel of 2 and a pace of 1
  // this gives (1 + 2 / 1) / 0.5 = 6 unscaled seconds.
  const double leg = (tour->holdSeconds + tour->travelSeconds / tour->pace) / 0.5;  // unscaled seconds
  const size_t n = tour->stops.size();
  // The extra half second lets the last arrival land despite frame rounding, yet is too short for
  // another leg.
  run.run(leg * static_cast<double>(n + 1) + 0.5);

  ASSERT_EQ(arrivals.size(), n + 1) << "once round and on to the second stop";
  for (size_t k = 0; k < arrivals.size(); ++k) {
    // The tour opens on stop 0 without counting an arrival, so the first one is stop 1. With three
    // stops, k = 0, 1, 2, 3 gives stops 1, 2, 0, 1.
    size_t stop = (k + 1) % n;
    const TourStop& s = tour->stops[stop];
    EXPECT_NE(arrivals[k].line.find("stop " + std::to_string(stop) + " \"" + s.name + "\""), std::string::npos)
        << arrivals[k].line;
    // Stop to stop is a hold and a leg, to within a frame (a leg moves in the frame its hold ends).
    double began = k == 0 ? 0 : arrivals[k - 1].unscaledTime;
    EXPECT_NEAR(arrivals[k].unscaledTime - began, leg, 1.5 / 60) << arrivals[k].line;
    EXPECT_LT(glm::length(arrivals[k].cameraPosition - s.position), 1e-3f) << arrivals[k].line;
  }
  EXPECT_EQ(tour->arrivals, static_cast<int>(n + 1));
}

TEST_F(CameraTourTest, ArrivesLookingAtTheStopWithItsFieldOfView) {
  CameraTour& tour = tourOf(threeStops());
  Object& camera = tour.object();
  run.run(0.05);
  EXPECT_FLOAT_EQ(camera.getComponent<Camera>()->fieldOfView, 50) << "the tour opens on its first stop";
  // Six seconds bring the camera to C. The three spare frames fall inside C's one-second hold, so
  // it has not moved on when it is measured.
  run.run(1 + 2 + 1 + 2 + 0.05);  // hold, to B, hold, to C
  EXPECT_LT(glm::length(camera.transform().position() - Vec3(10, 6, 0)), 1e-3f);
  Vec3 towardsTarget = glm::normalize(Vec3(0, 0, 0) - Vec3(10, 6, 0));
  // A dot product of 0.999 allows the view to be about 2.5 degrees off the target.
  EXPECT_GT(glm::dot(camera.transform().forward(), towardsTarget), 0.999f);
  EXPECT_NEAR(camera.getComponent<Camera>()->fieldOfView, 70, 1e-3f);
}

TEST_F(CameraTourTest, BrokenToursSayWhyAndLeaveTheCameraWhereItStands) {
  struct Case {
    std::vector<TourStop> stops;
    float travel, hold;
    const char* why;
  };
  const Case cases[] = {
      {{}, 2, 1, "no stops"},
      {{{"A", {0, 2, 10}, {0, 0, 0}, 0}, {"Stuck", {3, 3, 3}, {3, 3, 3}, 0}}, 2, 1, "\"Stuck\" looks at its own position"},
      {threeStops(), -1, 1, "cannot be negative"},
      {threeStops(), 2, -0.5f, "cannot be negative"},
  };
  for (const Case& c : cases) {
    CameraTour& tour = tourOf(c.stops, c.travel, c.hold);
    // No stop lies at this point, so even a jump to the first stop would show up as a change.
    tour.transform().setPosition({7, 7, 7});
    // Two cases expect the same words, so the search starts after the lines that earlier cases
    // left in the log.
    size_t from = run.rt.log().lines().size();
    run.run(5);
    EXPECT_TRUE(run.rt.log().contains(c.why, from)) << c.why;
    EXPECT_EQ(tour.transform().position(), Vec3(7, 7, 7)) << c.why;
    EXPECT_EQ(tour.arrivals, 0) << c.why;
  }
}

TEST_F(CameraTourTest, AHaltedLegIsFinishedOnceTouringResumes) {
  CameraTour& tour = tourOf(threeStops());
  recordArrivals(tour.object());
  run.run(1 + 1);  // half way to B
  tour.SetTouring(false);
  Vec3 held = tour.transform().position();
  // Only one second of the leg was left, so a tour that ignored the halt would have arrived by
  // now.
  run.run(4);
  EXPECT_EQ(tour.transform().position(), held);
  EXPECT_TRUE(arrivals.empty());
  tour.SetTouring(true);
  // Long enough for a whole leg, whether the tour flies the remaining second or starts the leg
  // afresh, but too short to get as far as C.
  run.run(2 + 0.05);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_NE(arrivals[0].line.find("\"B\""), std::string::npos) << arrivals[0].line;
}

TEST_F(CameraTourTest, GoToTakesTheCameraStraightThereAndRefusesStopsThatAreNotThere) {
  CameraTour& tour = tourOf(threeStops());
  recordArrivals(tour.object());
  run.run(0.1);
  size_t from = run.rt.log().lines().size();
  tour.GoTo(7);
  EXPECT_TRUE(run.rt.log().contains("there is no stop 7 (it has 3)", from));
  // A refused stop must leave the current heading alone.
  EXPECT_EQ(tour.heading(), 0);
  tour.GoTo(2);
  // The opening hold still had about 0.9 s to go. Had GoTo waited for it, the arrival would come
  // near 2.9 s and miss this window.
  run.run(2 + 0.05);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_NE(arrivals[0].line.find("stop 2 \"C\""), std::string::npos) << arrivals[0].line;
}

TEST_F(CameraTourTest, APaceAtOrBelowZeroIsRefused) {
  CameraTour& tour = tourOf(threeStops());
  for (float bad : {0.f, -2.f}) {
    size_t from = run.rt.log().lines().size();
    tour.SetPace(bad);
    EXPECT_TRUE(run.rt.log().contains("it must be above 0", from)) << bad;
    EXPECT_FLOAT_EQ(tour.pace, 1) << bad;
  }
  tour.SetPace(2);
  recordArrivals(tour.object());
  // At the old pace B would be reached only after 3 s, so an arrival within 2.05 s shows that the
  // new pace took effect.
  run.run(1 + 1 + 0.05);  // hold, then a leg of 2 s at twice the pace
  EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(CameraTourTest, ATourThatDoesNotLoopEndsAtItsLastStop) {
  CameraTour& tour = tourOf(threeStops(), 1, 0.5f, false);
  recordArrivals(tour.object());
  // B is due at 1.5 s and C at 3 s. A looping tour would be back at A by 4.5 s and add a third
  // arrival.
  run.run(10);
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_TRUE(run.rt.log().contains("camera tour finished"));
  EXPECT_LT(glm::length(tour.transform().position() - Vec3(10, 6, 0)), 1e-3f);
}

TEST_F(CameraTourTest, ATourRemovedMidLegLeavesTheCameraWhereItGotTo) {
  CameraTour& tour = tourOf(threeStops());
  recordArrivals(tour.object());
  Object& camera = tour.object();
  run.run(1 + 1);  // half way to B
  // Only the component is destroyed, so `camera` stays valid while `tour` must not be touched from
  // here on.
  camera.scene().destroy(tour);
  // A few frames pass before the position is noted, so the test does not depend on the removal
  // taking effect at once.
  run.run(0.05);
  Vec3 left = camera.transform().position();
  run.run(4);
  EXPECT_EQ(camera.transform().position(), left);
  EXPECT_TRUE(arrivals.empty());
}

TEST_F(CameraTourTest, AMisspeltStopFieldInContentIsNamed) {
  const ClassInfo* info = run.rt.types().find("CameraTour");
  ASSERT_NE(info, nullptr) << "the platform registers the tour";
  const FieldInfo* stops = info->field("stops");
  ASSERT_NE(stops, nullptr);
  auto tour = run.rt.types().create("CameraTour");
  NullFieldReader reader;
  Json misspelt = Json::parse(R"([{"name": "A", "position": [0, 1, 2], "lookat": [0, 0, 0]}])");
  // Caught by hand because the message matters as well as the type: it has to name the offending
  // field.
  try {
    stops->read(tour.get(), misspelt, reader);
    FAIL() << "a stop with an unknown field was taken";
  } catch (const FieldError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown field \"lookat\""), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tf::test
