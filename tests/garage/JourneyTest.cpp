// The whole loop a player goes round, played by the game binary headless: from a fresh
// install through start-up, the menu, the outfit shop and the garage to Level0 ridden to
// the finish and back to the garage, where the next level is open; and, from a store with
// coins in it, the second bike bought with a rewarded video's help and ridden.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/Store.h"
#include "tests/support/GameProcess.h"

namespace tf {
namespace {

using test::GameRun;

struct JourneyTest : test::GameRunTest {
  GameRun play(const std::string& args, const std::string& scriptName) {
    return test::runGame("--headless " + args + " --script " + script(scriptName) + " --data-dir " +
                         (dir / "data").string() + " --log " + (dir / "run.log").string());
  }
  std::string log() { return test::readWholeFile(dir / "run.log"); }
};

TEST_F(JourneyTest, AFreshInstallGoesFromStartUpToTheFinishOfLevelZeroAndBackToTheNextLevel) {
  GameRun r = play("", "journey.json");
  ASSERT_EQ(r.code, 0) << r.output;
  const auto saved = store("data");
  EXPECT_EQ(saved.value("LevelsUnlock", -1), 1);
  EXPECT_EQ(saved.value("SelectedBike", -1), 0);
  EXPECT_EQ(saved.value("Levels", -1), 1);
  EXPECT_EQ(saved.value("BikesSelection", -1), 1);
  EXPECT_EQ(saved.value("BikePrice1", -1), 600);
  // The daily reward's 100 and what Level0 paid.
  EXPECT_GT(saved.value("Coins", -1), 100);
  const std::string lines = log();
  EXPECT_NE(lines.find("Levls unlock1"), std::string::npos);
  EXPECT_NE(lines.find("Scene load failed: no scene named \"Level1\""), std::string::npos);
}

TEST_F(JourneyTest, TheSecondBikeIsBoughtWithTheVideosCoinsAndRidden) {
  std::filesystem::create_directories(dir / "data");
  {
    auto seeded = Store::open(dir / "data" / "store.db", [](const std::string&) {});
    seeded->setInt("Coins", 450);
  }
  GameRun r = play("--scene BikeGarage", "journey_second_bike.json");
  ASSERT_EQ(r.code, 0) << r.output;
  const auto saved = store("data");
  EXPECT_EQ(saved.value("SelectedBike", -1), 1);
  EXPECT_EQ(saved.value("BikePrice1", -1), 0);
  EXPECT_EQ(saved.value("LevelsUnlock", -1), 1);
  EXPECT_GT(saved.value("Coins", -1), 50) << "what is left after the purchase, and the ride's pay";
}

}  // namespace
}  // namespace tf
