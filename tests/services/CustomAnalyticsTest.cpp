/*
 * Runs the analytics calls through one table of cases, first with a client that records, then with
 * one that fails, and compares event names and log lines exactly. Further tests run without a
 * client and follow the consent value from the store into its static cache. Log lines are compared
 * from a mark taken just before each call, so earlier output does not count.
 */
#include <functional>

#include "platform/store/Store.h"
#include "tests/services/ServicesFixture.h"

namespace tf {
namespace {

// One call with its expected results. The recorded event name and the logged text are kept apart
// because they can differ: the event "level_started_Setting_" is logged as
// "level_startedSetting_".
struct EventCase {
  const char* what;
  std::function<void(Runtime&)> send;
  std::string event;
  std::vector<std::string> lines;
  size_t linesBeforeRecording;  // what is logged even when recording fails
};

// Built once and shared by the recording and the failing test, so a new operation added here is
// checked both ways.
const std::vector<EventCase>& eventCases() {
  static const std::vector<EventCase> cases = {
      {"pause of level 3",
       [](Runtime& rt) { CustomAnalytics::logLevelStarted(rt, "GamePlay_Pause", 3); },
       "level_started_GamePlay_Pause_3",
       {"level  GamePlay_Pause", "Analytics: level_startedGamePlay_Pause_3",
        "Analytics: logLevelStarted:GamePlay_Pause:3"},
       1},
      {"settings closed, empty number",
       [](Runtime& rt) { CustomAnalytics::logLevelStarted(rt, "Setting", ""); },
       "level_started_Setting_",
       {"level  Setting", "Analytics: level_startedSetting_", "Analytics: logLevelStarted:Setting:"},
       1},
      {"two-argument start keeps spaces",
       [](Runtime& rt) { CustomAnalytics::logLevelStarted(rt, "More ", ""); },
       "level_started_More _",
       {"level  More ", "Analytics: level_startedMore _", "Analytics: logLevelStarted:More :"},
       1},
      {"bike 10 in plain decimal",
       [](Runtime& rt) { CustomAnalytics::logLevelStarted(rt, "Weapon", 10); },
       "level_started_Weapon_10",
       {"level  Weapon", "Analytics: level_startedWeapon_10", "Analytics: logLevelStarted:Weapon:10"},
       1},
      {"three-argument start replaces spaces, drops the world",
       [](Runtime& rt) { CustomAnalytics::logLevelStarted(rt, "Desert world", "Two words", 4); },
       "level_started_Two_words_4",
       {"Analytics: level_startedTwo_words_4"},
       0},
      {"failed",
       [](Runtime& rt) { CustomAnalytics::logLevelFailed(rt, "Two words", 2); },
       "level_failed_Two_words_2",
       {"Analytics: level_failed_Two_words_2"},
       0},
      {"failed with world logs the world",
       [](Runtime& rt) { CustomAnalytics::logLevelFailed(rt, "Desert world", "Two words", 2); },
       "level_failed_Two_words_2",
       {"Analytics: level_failed_Two_words_2", "Analytics: logLevelFailed:Desert world:Two_words:2"},
       0},
      {"completed",
       [](Runtime& rt) { CustomAnalytics::logLevelCompleted(rt, "Two words", 0); },
       "level_completed_Two_words_0",
       {"Analytics: level_completed_Two_words_0"},
       0},
      {"completed with world",
       [](Runtime& rt) { CustomAnalytics::logLevelCompleted(rt, "Desert world", "Two words", 5); },
       "level_completed_Two_words_5",
       {"Analytics: level_completed_Two_words_5"},
       0},
      {"notification keeps spaces",
       [](Runtime& rt) { CustomAnalytics::logNotificationOpened(rt, "Daily reward"); },
       "Open_Daily reward",
       {"level  Daily reward", "Analytics: Open_Daily reward"},
       1},
      {"design event of three words",
       [](Runtime& rt) { CustomAnalytics::logDesignEvent(rt, "bike bought today"); },
       "bike_bought_today",
       {"Analytics: bike_bought_today"},
       0},
  };
  return cases;
}

using CustomAnalyticsTest = ServicesFixture;

TEST_F(CustomAnalyticsTest, EachOperationRecordsItsEventNameAndLogsItsLines) {
  RecordingClient& client = installRecordingClient();
  for (const EventCase& c : eventCases()) {
    SCOPED_TRACE(c.what);
    // Emptied for each case so that the comparison below sees the events of this call alone; a
    // call recording two would fail.
    client.events.clear();
    const size_t from = rt.log().lines().size();
    c.send(rt);
    EXPECT_EQ(client.events, std::vector<std::string>{c.event});
    EXPECT_EQ(linesSince(from), c.lines);
  }
}

TEST_F(CustomAnalyticsTest, AFailingClientIsLoggedAndTheRestOfTheOperationSkipped) {
  RecordingClient& client = installRecordingClient();
  // While this text is set the client fails to record, and the text ends up in the logged error.
  client.failure = "outbox is full";
  for (const EventCase& c : eventCases()) {
    SCOPED_TRACE(c.what);
    const size_t from = rt.log().lines().size();
    // The error must stop inside the analytics call: callers in the game do not expect one.
    EXPECT_NO_THROW(c.send(rt));
    // Lines written before recording remain and the error takes the place of the rest. For "pause
    // of level 3" that is "level  GamePlay_Pause" followed by the error; for "failed", with a
    // count of 0, the error alone.
    std::vector<std::string> expected(c.lines.begin(),
                                      c.lines.begin() + static_cast<std::ptrdiff_t>(c.linesBeforeRecording));
    expected.push_back("Analytics: Error in Analytics: outbox is full");
    EXPECT_EQ(linesSince(from), expected);
  }
  // None of the failed events was kept, not even for later sending.
  EXPECT_TRUE(client.events.empty());

  // Once the client recovers, the next event goes through as usual.
  client.failure.clear();
  CustomAnalytics::logLevelStarted(rt, "GamePlay_Resume", 2);
  EXPECT_EQ(client.events, std::vector<std::string>{"level_started_GamePlay_Resume_2"});
}

TEST_F(CustomAnalyticsTest, WithoutAClientTheEventIsLoggedAsAnErrorAndPlayGoesOn) {
  Scene& scene = rt.newScene("Level1");
  scene.createObject("Ads").addComponent<AdsManager>();
  const size_t from = rt.log().lines().size();
  CustomAnalytics::logLevelStarted(rt, "GamePlayLevel_Started", 1);
  // The same shape as a failing client: the line before recording, then the error instead of the
  // usual lines.
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"level  GamePlayLevel_Started",
                                      "Analytics: Error in Analytics: no analytics client is installed"}));
  // A frame with a live component shows that the missing client did not disturb the scene.
  rt.frame(kFrame);
  EXPECT_EQ(rt.scene(), &scene);
}

// Each step writes the store (or leaves the key missing), then reads the consent.
struct ConsentStep {
  // Empty means that the step writes nothing, which is not the same as storing 0.
  std::optional<int> stored;
  int expected;
};

TEST_F(CustomAnalyticsTest, ConsentIsReReadWhileAtMostOneAndCachedOnceAboveOne) {
  Store& store = rt.provide(Store::open(dataDir / "store.db", nullptr));
  // The order matters, as each step builds on the store and the cache left by the one before.
  // Storing 2 fills the cache, so the 0 and the 7 written afterwards are no longer read and the
  // answer stays 2.
  const std::vector<ConsentStep> steps = {
      {std::nullopt, 0},  // a fresh install
      {1, 1},
      {0, 0},  // 1 is not cached: a later change is seen
      {2, 2},
      {0, 2},  // above 1 stays for the rest of the run
      {7, 2},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    if (steps[i].stored) store.setInt("ConsentValue", *steps[i].stored);
    EXPECT_EQ(CustomAnalytics::getConsentValue(rt), steps[i].expected);
    // The static field follows the returned value even while that value is still read again each
    // time.
    EXPECT_EQ(CustomAnalytics::ConsentValue, steps[i].expected);
  }
}

TEST_F(CustomAnalyticsTest, ConsentWithoutAStoreReadsAsAFreshInstall) {
  // The field is static and the test above leaves it at 2, so this holds only when each test
  // begins with it back at -1. That value marks consent that has not been read yet, as opposed to
  // the 0 of a fresh install.
  EXPECT_EQ(CustomAnalytics::ConsentValue, -1);
  EXPECT_EQ(CustomAnalytics::getConsentValue(rt), 0);
}

}  // namespace
}  // namespace tf
