// The game binary and the save store on disk: a look at the store changes nothing, and a
// second copy of the game on the same data folder is refused instead of losing coins.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/GameProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using tf::test::runGame;

using AppStoreTest = tf::test::GameFolderTest;

std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(AppStoreTest, StoreDumpOfAMissingDataFolderCreatesNothing) {
  const fs::path data = dir / "never-played";
  auto r = runGame("store dump --data-dir " + data.string());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("{}"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("nothing has been saved"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(AppStoreTest, StoreDumpOfADamagedStoreSaysSoAndLeavesItAsItWas) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  const std::string damaged(8192, '\x5a');
  std::ofstream(data / "store.db", std::ios::binary) << damaged;
  const auto before = listing(data);

  auto r = runGame("store dump --data-dir " + data.string());
  EXPECT_NE(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("is damaged"), std::string::npos) << r.output;
  EXPECT_EQ(listing(data), before);
  EXPECT_EQ(tf::test::readWholeFile(data / "store.db"), damaged);
}

TEST_F(AppStoreTest, ASecondGameOnTheSameDataFolderRefusesToStart) {
  const std::string data = (dir / "data").string();
  const std::string binary = std::string(TF_BINARY_DIR) + "/torqueflip";
  const char* args[] = {binary.c_str(), "--headless", "--scene", "Demo", "--seconds", "100000",
                        "--data-dir", data.c_str(), nullptr};
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, binary.c_str(), nullptr, nullptr, const_cast<char**>(args), environ), 0);
  // The first game has the store once its file is there (it is locked before it is opened).
  bool held = false;
  for (int attempt = 0; attempt < 500 && !held; ++attempt) {
    held = fs::exists(dir / "data" / "store.db");
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(held);

  auto second = runGame("--headless --scene Demo --seconds 1 --data-dir " + data);
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(second.code, 3) << second.output;
  EXPECT_NE(second.output.find("in use by another copy of the game"), std::string::npos) << second.output;

  auto alone = runGame("--headless --scene Demo --seconds 1 --data-dir " + data);
  EXPECT_EQ(alone.code, 0) << alone.output;
}

}  // namespace
