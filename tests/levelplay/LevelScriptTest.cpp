// The level proofs: the game binary plays the level scripts headless.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Json.h"
#include "tests/support/GameProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

using test::GameRun;
GameRun game(const std::string& args) { return test::runGame(args); }
std::string slurp(const fs::path& p) { return test::readWholeFile(p); }

struct LevelScriptTest : test::GameRunTest {
  // The data and log names are taken under the test's own directory, while the script path is used
  // as given. Two runs that name the same data folder share one store, and a new name gives a run
  // without earlier progress.
  GameRun play(const std::string& scene, const std::string& scriptFile, const std::string& data, const std::string& log) {
    return game("--headless --scene " + scene + " --script " + scriptFile + " --data-dir " + (dir / data).string() +
                " --log " + (dir / log).string());
  }
};

TEST_F(LevelScriptTest, Level0IsCompletedFromAFreshStoreAndAgainTheSame) {
  GameRun first = play("Level0", script("level0.json"), "first", "first.log");
  ASSERT_EQ(first.code, 0) << first.output;
  Json saved = store("first");
  // The default of -1 makes a key that was never written fail the check instead of passing for a
  // zero.
  EXPECT_EQ(saved.value("LevelsUnlock", -1), 1);
  EXPECT_EQ(saved.value("Tutorial", -1), 1);
  // The script read the run's total score off the score keeper; the balance grew by exactly that.
  EXPECT_EQ(saved.value("Coins", -1), 180);
  EXPECT_NE(slurp(dir / "first.log").find("Levls unlock1"), std::string::npos);

  // The second run gets its own data folder, so nothing saved by the first can steer it. Equal
  // stores and equal logs, line for line, then show that the run is repeatable.
  GameRun second = play("Level0", script("level0.json"), "second", "second.log");
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(store("second"), saved);
  EXPECT_EQ(slurp(dir / "second.log"), slurp(dir / "first.log"));
}

TEST_F(LevelScriptTest, ReplayingLevel0PaysAgainAndUnlocksNothingMore) {
  ASSERT_EQ(play("Level0", script("level0.json"), "data", "first.log").code, 0);
  const int coins = store("data").value("Coins", -1);
  ASSERT_GT(coins, 0);
  // The replay starts with the first run's store, so the tutorial stays hidden and the throttle
  // waits until 4.2 s. "Yolo" is the line logged when a finish unlocks nothing. The same ride pays
  // the same sum again: a balance of 180 must become 360.
  std::ofstream(dir / "replay.json") << R"([
    {"at": 0.5, "expect": {"active": {"/Controls": false, "/Panels/Tutorial": false}}},
    {"at": 4.2, "press": "Up"},
    {"at": 4.2, "waitLog": "Yolo", "timeout": 40},
    {"at": 40, "expect": {"active": {"/Panels/ResultPanel": true}}},
    {"at": 40, "expect": {"store": {"LevelsUnlock": 1, "Coins": )" + std::to_string(2 * coins) + R"(}}}
  ])";
  GameRun replay = play("Level0", (dir / "replay.json").string(), "data", "replay.log");
  EXPECT_EQ(replay.code, 0) << replay.output;
}

TEST_F(LevelScriptTest, Level0PanelButtonsAndTheBackButtonRunTheirFlows) {
  // The script carries the checks of each panel, and the test sees their result as the exit code.
  GameRun r = play("Level0", script("level0_panels.json"), "data", "run.log");
  EXPECT_EQ(r.code, 0) << r.output;
  // Home lands on the main menu, loaded under its other name.
  EXPECT_EQ(slurp(dir / "run.log").find("Scene load failed"), std::string::npos);
}

TEST_F(LevelScriptTest, TestTrackWallCrashesAreRevivedAtTheStartUntilTheFourthFails) {
  GameRun r = play("TestTrack", script("testtrack_revive.json"), "data", "run.log");
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
}  // namespace tf
