// A wrong script file fed to the game binary: it exits 2 before the game starts, naming the
// step and what is wrong, instead of aborting or reading past what the file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using AppScriptTest = tf::test::GameFolderTest;

TEST_F(AppScriptTest, AWrongScriptExitsTwoNamingTheStep) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"at": 1, "call": "/Ticker"})", "s.json: step 1: a call step's \"operation\" needs a text"},
      {R"({"at": 1, "expect": {"field": {"type": 7, "field": "ticks", "equals": 1}}})",
       "s.json: step 1: \"field\" \"type\" needs a text"},
      {R"({"at": 1, "expect": {"field": {"type": "Ticker", "field": "ticks", "min": "ten"}}})",
       "s.json: step 1: \"field\" \"min\" needs a number"},
      {R"({"at": 1, "expect": {"position": {"path": "/Ticker", "min": [0, 0], "max": [1, 1, 1]}}})",
       "s.json: step 1: \"position\" needs \"min\" as [x, y, z]"},
      {R"({"at": 1e400, "press": "Up"})", "s.json: bad JSON"},
  };
  for (const auto& [step, says] : cases) {
    SCOPED_TRACE(step);
    std::ofstream(dir / "s.json") << std::string(R"([{"at": 0.5, "press": "Up"}, )") + step + "]";
    auto r = tf::test::runGame("--headless --scene Demo --script " + (dir / "s.json").string() + " --data-dir " +
                               (dir / "data").string());
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find(says), std::string::npos) << r.output;
  }
}

}  // namespace
