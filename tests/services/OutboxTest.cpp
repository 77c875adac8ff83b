/*
 * Tests the analytics outbox on real database files in the fixture's data folder. Events go in
 * through the game's analytics calls, the client or the outbox itself, and are mostly read back by
 * opening the file separately. Damaged files, a blocked folder and a dropped table check that
 * recording recovers. Dependency checks finish in the background and are answered in a later
 * frame, so those tests call finishChecks() first and then run a frame.
 */
#include <sqlite3.h>

#include <fstream>
#include <thread>

#include "platform/analytics/Install.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/analytics/Outbox.h"
#include "services/AnalyticsInitializationProcess.h"
#include "tests/services/ServicesFixture.h"

namespace tf {
namespace {

using OutboxTest = ServicesFixture;

std::vector<std::string> names(const std::vector<Outbox::Event>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e.name);
  return out;
}

// Opens the file on its own instead of asking the running client, so it sees what has really been
// written.
std::vector<Outbox::Event> readOutbox(const std::filesystem::path& file) {
  return Outbox::open(file, nullptr)->events();
}

TEST_F(OutboxTest, EventsLandInTheOutboxFileAndSurviveReopening) {
  std::string firstSession;
  {
    // A runtime in its own block: leaving the block ends the session and closes its outbox before
    // the next one opens the file.
    Runtime game(1);
    game.log().setEcho(false);
    installAnalytics(game, dataDir);
    CustomAnalytics::logLevelStarted(game, "GamePlayLevel_Started", 1);
    CustomAnalytics::logLevelStarted(game, "More ", "");
    auto* client = dynamic_cast<LocalAnalyticsClient*>(game.service<AnalyticsClient>());
    ASSERT_NE(client, nullptr);
    // Copied out, because the client ends with this block.
    firstSession = client->session();
  }
  {
    Runtime game(1);  // the same seed: still a session of its own
    game.log().setEcho(false);
    installAnalytics(game, dataDir);
    CustomAnalytics::logDesignEvent(game, "second run");
  }
  const auto events = readOutbox(dataDir / "analytics.db");
  EXPECT_EQ(names(events), (std::vector<std::string>{"level_started_GamePlayLevel_Started_1",
                                                     "level_started_More _", "second_run"}));
  // An assertion that stops the test, since the lines below index into the events.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].session, firstSession);
  EXPECT_EQ(events[1].session, firstSession);
  EXPECT_NE(events[2].session, firstSession);
  EXPECT_FALSE(firstSession.empty());
  EXPECT_GT(events[0].timestampMs, 0);
  // Not strictly less: both sessions can fall within the same millisecond.
  EXPECT_LE(events[0].timestampMs, events[2].timestampMs);
}

TEST_F(OutboxTest, EachEventKeepsItsTimeSessionAndTheConsentInForce) {
  int64_t now = 1'700'000'000'000;
  const auto file = dataDir / "analytics.db";
  {
    // The clock reads now by reference, so the test moves time by changing the variable.
    LocalAnalyticsClient client(file, "session-a", std::make_shared<CompletionQueue>(), nullptr,
                                [&now] { return now; });
    client.logEvent("first");
    // 1500 ms later, which turns the expected time from 1'700'000'000'000 into 1'700'000'001'500.
    now += 1500;
    // Applies to later events; the first keeps the 0 it was recorded with.
    client.setConsentValue(1);
    // The apostrophe and the SQL words have to come back unchanged as an ordinary name, with the
    // table still there.
    client.logEvent("it's; DROP TABLE outbox; --");
  }
  EXPECT_EQ(readOutbox(file),
            (std::vector<Outbox::Event>{{"first", 1'700'000'000'000, "session-a", 0},
                                        {"it's; DROP TABLE outbox; --", 1'700'000'001'500,
                                         "session-a", 1}}));
}

struct CapacityCase {
  int64_t capacity;
  std::vector<std::string> kept;
};

TEST_F(OutboxTest, OnlyTheNewestEventsAreKeptBeyondTheCapacity) {
  // With five events and room for three, "a" and "b" are dropped. The kept ones stay in the order
  // they were added.
  const std::vector<CapacityCase> cases = {
      {3, {"c", "d", "e"}},
      {10, {"a", "b", "c", "d", "e"}},
      {0, {"e"}},  // a nonsensical capacity still keeps the event just recorded
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE("capacity " + std::to_string(c.capacity));
    // A file for each capacity, so that no case sees the events of another.
    const auto file = dataDir / ("outbox" + std::to_string(c.capacity) + ".db");
    {
      auto outbox = Outbox::open(file, nullptr, c.capacity);
      // All five carry the same timestamp, so which ones are newest has to follow from the order
      // of appending.
      for (const char* name : {"a", "b", "c", "d", "e"}) outbox->append({name, 1, "s", 0});
    }
    EXPECT_EQ(names(Outbox::open(file, nullptr, c.capacity)->events()), c.kept);
  }
}

TEST_F(OutboxTest, ADamagedOutboxIsMovedAsideAndAFreshOneKeepsTheEvents) {
  std::filesystem::create_directories(dataDir);
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // outbox is opened.
  std::ofstream(dataDir / "analytics.db") << "these bytes are not a database, not at all........";
  installAnalytics(rt, dataDir);
  EXPECT_TRUE(rt.log().contains("Analytics: the outbox "));
  EXPECT_TRUE(rt.log().contains("and started a fresh one"));
  int asideFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    if (entry.path().filename().string().starts_with("analytics.db.corrupt-")) ++asideFiles;
  // The damaged file is kept under a new name, once, and not deleted.
  EXPECT_EQ(asideFiles, 1);

  CustomAnalytics::logLevelStarted(rt, "GamePlay_Fail", 4);
  EXPECT_EQ(names(readOutbox(dataDir / "analytics.db")),
            std::vector<std::string>{"level_started_GamePlay_Fail_4"});
}

TEST_F(OutboxTest, AnUnwritableDataFolderFailsEventsVisiblyAndRecoversWhenItIsFixed) {
  // A plain file where the data folder should be: nothing can be created under it.
  std::filesystem::create_directories(dataDir);
  const auto blocked = dataDir / "blocked";
  std::ofstream(blocked) << "x";
  installAnalytics(rt, blocked);
  EXPECT_TRUE(rt.log().contains("Analytics: events cannot be kept for now: "));

  Scene& scene = rt.newScene("Startup");
  scene.createObject("Analytics").addComponent<AnalyticsInitializationProcess>();
  // Marked after the installation and the new scene, so that their lines stay out of the count
  // below.
  const size_t from = rt.log().lines().size();
  CustomAnalytics::logLevelStarted(rt, "GamePlayLevel_Started", 1);
  const auto lines = linesSince(from);
  // The line written before recording, then the error; the lines that follow a successful
  // recording are missing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "level  GamePlayLevel_Started");
  EXPECT_TRUE(lines[1].starts_with("Analytics: Error in Analytics: analytics outbox "));
  EXPECT_NE(lines[1].find(blocked.string()), std::string::npos);

  // Past the component's 2 s delay, so its dependency check has been started.
  simulate(2.5f);
  // Waits for the check to finish; the frame after it hands the answer to the component, which
  // logs it.
  dynamic_cast<LocalAnalyticsClient&>(*rt.service<AnalyticsClient>()).finishChecks();
  rt.frame(kFrame);
  EXPECT_TRUE(rt.log().contains(
      "Analytics: could not resolve all analytics dependencies: OutboxUnavailable"));

  // With the plain file gone the folder can be created. The next event does so and opens the
  // outbox, with no new installation.
  std::filesystem::remove(blocked);
  CustomAnalytics::logLevelStarted(rt, "GamePlay_Resume", 1);
  EXPECT_EQ(names(readOutbox(blocked / "analytics.db")),
            std::vector<std::string>{"level_started_GamePlay_Resume_1"});
}

TEST_F(OutboxTest, TheCheckAnswersOnTheMainThreadAtALaterFrame) {
  installAnalytics(rt, dataDir);
  AnalyticsClient& client = *rt.service<AnalyticsClient>();
  std::vector<DependencyStatus> answers;
  // Filled in by the callback and compared with the test's own thread, the one that runs the
  // frames.
  std::thread::id answeredOn;
  client.checkDependencies([&](DependencyStatus status) {
    answers.push_back(status);
    answeredOn = std::this_thread::get_id();
  });
  dynamic_cast<LocalAnalyticsClient&>(client).finishChecks();
  EXPECT_TRUE(answers.empty());  // finished, but not handed over before a frame
  rt.frame(kFrame);
  EXPECT_EQ(answers, std::vector<DependencyStatus>{DependencyStatus::Available});
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  // Another frame must not hand over the same answer again.
  rt.frame(kFrame);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(OutboxTest, TheCheckPutsBackARemovedEventsTable) {
  installAnalytics(rt, dataDir);
  auto& client = dynamic_cast<LocalAnalyticsClient&>(*rt.service<AnalyticsClient>());
  client.logEvent("before");
  // A second connection drops the table while the client still has the file open, so the client
  // cannot know about it beforehand.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir / "analytics.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE outbox", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  // Called directly the client throws; it is the CustomAnalytics calls that turn such an error
  // into a log line.
  EXPECT_THROW(client.logEvent("lost"), std::runtime_error);

  // Starts with a different status, so Available can only come from the callback.
  DependencyStatus answer = DependencyStatus::OutboxDamaged;
  client.checkDependencies([&](DependencyStatus status) { answer = status; });
  client.finishChecks();
  rt.frame(kFrame);
  EXPECT_EQ(answer, DependencyStatus::Available);
  client.logEvent("after");
  // "before" went with the dropped table and "lost" was never stored, so the restored table holds
  // just the last event.
  EXPECT_EQ(names(client.outbox()->events()), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace tf
