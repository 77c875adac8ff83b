#pragma once
// Runs the built game binary as a player or CI would, for the tests that prove whole runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tf::test {

struct GameRun {
  int code;            // the exit code, -1 when the game did not exit normally
  std::string output;  // stdout and stderr together
};

inline GameRun runGame(const std::string& args) {
  std::string cmd = std::string(TF_BINARY_DIR) + "/torqueflip " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, "cannot start " + cmd};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A fresh folder per test for the files a game run reads and writes, removed afterwards.
class GameFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (std::string("tf_game_") + ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A test that runs the game: a data folder of its own per test (removed afterwards),
// the content's scripts by name and the save store as the game left it.
struct GameRunTest : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tf_run_" + std::to_string(getpid()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  static std::string script(const std::string& name) { return std::string(TF_CONTENT_DIR) + "/scripts/" + name; }
  // The whole store of the data folder `data` (below the test's folder).
  nlohmann::json store(const std::string& data) {
    GameRun r = runGame("store dump --data-dir " + (dir / data).string());
    EXPECT_EQ(r.code, 0) << r.output;
    return nlohmann::json::parse(r.output);
  }
};

}  // namespace tf::test
