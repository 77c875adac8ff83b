// The menu as a player meets it: the game binary plays the front end's scripts headless
// from a fresh store, then again from the store the first run left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Json.h"
#include "platform/core/FieldCodec.h"
#include "tests/support/GameProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::GameRun;

struct MenuScriptTest : test::GameRunTest {
  GameRun play(const std::string& args, const std::string& scriptFile) {
    return test::runGame("--headless " + args + " --script " + scriptFile + " --data-dir " + (dir / "data").string() +
                         " --log " + (dir / "run.log").string());
  }
  Json store() { return GameRunTest::store("data"); }
  std::string writeScript(const std::string& text) {
    std::ofstream(dir / "script.json") << text;
    return (dir / "script.json").string();
  }
};

TEST_F(MenuScriptTest, TheFirstRunGoesFromStartUpThroughNameRewardSettingsAndShopAndTheNextOpensOnTheMenu) {
  GameRun first = play("", script("first_run.json"));
  ASSERT_EQ(first.code, 0) << first.output;
  Json saved = store();
  EXPECT_EQ(saved.value("PlayerName", ""), "Rider");
  EXPECT_EQ(saved.value("Splash", -1), 1);
  EXPECT_EQ(saved.value("AvatarCount", -1), 1);
  EXPECT_EQ(saved.value("Coins", -1), 0);  // the daily reward's 100 paid for a pair of gloves
  EXPECT_EQ(saved.value("SelectedGlove", -1), 1);
  EXPECT_EQ(saved.value("DailyRewardStreak", -1), 1);
  EXPECT_FLOAT_EQ(saved.value("MasterVolume", -1.f), 0.8f);
  EXPECT_EQ(saved.value("MobileControlType", ""), "Tilt");
  EXPECT_EQ(saved.value("GraphicLevel", -1), 1);

  GameRun second = play("", script("second_run.json"));
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(store(), saved) << "a second visit the same day claims nothing and changes nothing";
}

TEST_F(MenuScriptTest, QuittingFromTheExitConfirmationEndsTheRunWithEverythingSaved) {
  const std::string quit = writeScript(R"([
    {"at": 3.3, "call": "/UI/AvatarSelection/Name", "operation": "SetText", "argument": "Quitter"},
    {"at": 3.4, "click": "/UI/AvatarSelection/Go"},
    {"at": 3.5, "click": "/UI/MainMenu/Bottom/Row/Exit"},
    {"at": 3.6, "expect": {"active": {"/UI/Exit": true}}},
    {"at": 3.7, "click": "/UI/Exit/Box/Yes"}
  ])");
  GameRun r = play("--scene MainMenu --seconds 30", quit);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(store().value("PlayerName", ""), "Quitter");
  const std::string log = test::readWholeFile(dir / "run.log");
  EXPECT_NE(log.find("Analytics: level_startedExit_Yes_"), std::string::npos);
  // The run stopped at the quit: the daily reward due 1 s after the name never came up.
  EXPECT_EQ(log.find("Calendar:"), std::string::npos);
}

TEST_F(MenuScriptTest, AQuitBeforeTheScriptIsDoneFailsTheScript) {
  const std::string early = writeScript(R"([
    {"at": 3.3, "call": "/Main Menu", "operation": "QuitGame"},
    {"at": 5.0, "expect": {"active": {"/UI/AvatarSelection": true}}}
  ])");
  GameRun r = play("--scene MainMenu", early);
  EXPECT_EQ(r.code, 4) << r.output;
  EXPECT_NE(r.output.find("the game quit before the script finished"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace tf
