/*
 * Runs the start-up component against a recording client, which keeps the callback of each
 * dependency check instead of answering it. The tests first let the 2 s delay pass, then count the
 * requests or call the kept callback themselves with chosen results. They also cover a start with
 * no client installed.
 */
#include "services/AnalyticsInitializationProcess.h"
#include "tests/services/ServicesFixture.h"

namespace tf {
namespace {

using AnalyticsStartupTest = ServicesFixture;

// The component as a scene file makes it: by its class name.
void addStartup(Runtime& rt) {
  Scene& scene = rt.newScene("Startup");
  scene.createObject("Analytics").addComponent(rt.types().create("AnalyticsInitializationProcess"));
}

// The delay counts scaled time: at scale 0.1, 2 s of game time take 2 / 0.1 = 20 unscaled seconds.
struct DelayCase {
  float timeScale;
  float checkAfter;  // unscaled seconds from the first frame
};

TEST_F(AnalyticsStartupTest, AsksForTheCheckOnceTwoSecondsOfGameTimeAfterItStarts) {
  for (const DelayCase c : {DelayCase{1.f, 2.f}, DelayCase{0.1f, 20.f}}) {
    SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
    RecordingClient& client = installRecordingClient();
    rt.time().timeScale = c.timeScale;
    addStartup(rt);
    // 0.1 s before the due time nothing may have been asked; the 0.2 s that follow cross it.
    simulate(c.checkAfter - 0.1f);
    EXPECT_TRUE(client.checks.empty());
    simulate(0.2f);
    EXPECT_EQ(client.checks.size(), 1u);
    EXPECT_TRUE(rt.log().contains("Analytics: starting the analytics initialisation"));
    // A long further wait shows that the request is not repeated.
    simulate(10.f);
    EXPECT_EQ(client.checks.size(), 1u);
  }
}

struct OutcomeCase {
  DependencyStatus status;
  std::vector<std::string> lines;
};

TEST_F(AnalyticsStartupTest, TheCheckResultOnlyLogsWhenSomethingIsMissing) {
  const std::vector<OutcomeCase> cases = {
      {DependencyStatus::Available, {}},
      {DependencyStatus::OutboxUnavailable,
       {"Analytics: could not resolve all analytics dependencies: OutboxUnavailable"}},
      {DependencyStatus::OutboxDamaged,
       {"Analytics: could not resolve all analytics dependencies: OutboxDamaged"}},
  };
  RecordingClient& client = installRecordingClient();
  addStartup(rt);
  simulate(2.5f);
  ASSERT_EQ(client.checks.size(), 1u);
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(dependencyStatusName(c.status));
    const size_t from = rt.log().lines().size();
    // The same kept callback is called with each status in turn; Available must add no line at
    // all.
    client.checks.front()(c.status);
    EXPECT_EQ(linesSince(from), c.lines);
  }
  // Recording never waited for the check.
  CustomAnalytics::logDesignEvent(rt, "after check");
  EXPECT_EQ(client.events, std::vector<std::string>{"after_check"});
}

TEST_F(AnalyticsStartupTest, WithoutAClientItSaysSoAndTheSceneGoesOn) {
  addStartup(rt);
  simulate(2.5f);
  EXPECT_TRUE(rt.log().contains("Analytics: no analytics client is installed; nothing to initialise"));
  EXPECT_NE(rt.scene(), nullptr);
}

}  // namespace
}  // namespace tf
