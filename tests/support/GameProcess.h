#pragma once
// Runs the built game binary as a player or CI would, for the tests that prove whole runs.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace tf::test
