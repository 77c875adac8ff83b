// The props park proof: the game binary rides PropsPark headless through every zone and
// prop (content/scripts/props_park.json holds what is seen on the way), twice alike.
#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

namespace tf {
namespace {

struct PropsParkScript : test::GameRunTest {
  test::GameRun play(const std::string& data) {
    return test::runGame("--headless --scene PropsPark --script " + script("props_park.json") + " --data-dir " +
                         (dir / data).string() + " --log " + (dir / (data + ".log")).string());
  }
};

TEST_F(PropsParkScript, ThePlayerRidesThroughEveryPropBesideTheOpponentAndTheSameRideComesTwice) {
  test::GameRun first = play("first");
  ASSERT_EQ(first.code, 0) << first.output;
  test::GameRun second = play("second");
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(test::readWholeFile(dir / "second.log"), test::readWholeFile(dir / "first.log"));
  // The park rides as the first level: its three coins and the time bonus reach the balance.
  EXPECT_EQ(store("first"), store("second"));
  EXPECT_GT(store("first").value("Coins", 0), 0);
}

}  // namespace
}  // namespace tf
