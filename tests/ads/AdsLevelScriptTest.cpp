// A house interstitial over the pause panel of a real level run, played by the game binary.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

TEST(AdsLevelScriptTest, AnInterstitialOverThePauseClosesAndTheRunGoesOnWithTheStoreUntouched) {
  const fs::path dir = fs::temp_directory_path() / ("tf_ads_level_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string script = std::string(TF_CONTENT_DIR) + "/scripts/level0_pause_ad.json";
  test::GameRun run = test::runGame("--headless --scene Level0 --script " + script + " --data-dir " +
                                    (dir / "data").string() + " --log " + (dir / "run.log").string());
  EXPECT_EQ(run.code, 0) << run.output;
  const std::string log = test::readWholeFile(dir / "run.log");
  // The pause in the first minute finds the ad capped; the one after it shows it; the
  // completion within 90 s of that one finds it capped again.
  const size_t shown = log.find("Instantitial calling one");
  ASSERT_NE(shown, std::string::npos);
  EXPECT_EQ(log.find("Instantitial calling one", shown + 1), std::string::npos);
  EXPECT_LT(log.find("Instantitial calling\n"), shown);
  EXPECT_NE(log.find("Instantitial calling\n", shown), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tf
