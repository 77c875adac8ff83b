// What a finished run leaves in the save file, and when: nothing of it may wait for the
// result panel, and no balance may wrap around.
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct SavedProgressTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    store->setInt("Tutorial", 1);
  }
  void ride(int coins, int backFlips) {
    simulate(4.5f);
    stats->CoinsCount = coins;
    stats->BackFlipScore = backFlips;
    rt.frame(kFrame);
  }
  // The file as a process started after a kill would read it.
  nlohmann::json onDisk() const { return Store::dumpFile(dataDir / "store.db").value_or(nlohmann::json()); }
};

TEST_F(SavedProgressTest, TheUnlockIsOnDiskWithTheScoreTheMomentTheFinishIsCrossed) {
  store->setInt("Levels", 3);
  store->setInt("LevelsUnlock", 3);
  buildLevel();
  ride(30, 100);
  gm->GameComplete();
  EXPECT_EQ(onDisk().value("Coins", -1), 130);
  EXPECT_EQ(onDisk().value("LevelsUnlock", -1), 4);
  EXPECT_TRUE(logged("Levls unlock4"));

  simulate(2.9f);
  EXPECT_FALSE(shown(gm->CompletePannel));  // the result still waits for the success sound
  simulate(0.2f);
  EXPECT_TRUE(shown(gm->CompletePannel));
  EXPECT_EQ(onDisk().value("LevelsUnlock", -1), 4);  // unlocked once, not again with the panel
  EXPECT_EQ(loggedCount("Levls unlock4"), 1);
}

TEST_F(SavedProgressTest, TheCoinBalanceStopsAtTheLimitsInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int stored, coins, backFlips;
    int balance;
  } cases[] = {
      {"a balance just under the limit", kMost - 50, 30, 100, kMost},
      {"a run whose own score passes the limit", 10, 30, kMost, kMost},
      {"a balance at the limit", kMost, 30, 100, kMost},
      {"scene-set penalties below the least", kLeast + 10, -30, kLeast, kLeast},
      {"an ordinary run", 1000, 30, 100, 1130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->setInt("Coins", c.stored);
    buildLevel();
    ride(c.coins, c.backFlips);
    gm->GameComplete();
    EXPECT_EQ(store->getInt("Coins"), c.balance);
  }
}

}  // namespace
}  // namespace tf
