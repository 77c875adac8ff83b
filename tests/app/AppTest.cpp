/*
 * Runs the game binary as a separate process and judges it from outside, by its exit code and by
 * what it prints or logs. The tests write their scripts and content into a temporary folder, start
 * the game on them and search its output. The exit code tells the stage that failed: 2 for the
 * command line or the form of a script, 3 for content, 4 for a script step that fails during play.
 * The windowed tests also need a display server, which must be running before the game starts.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/support/GameProcess.h"
#include "tests/support/Xvfb.h"

namespace {

namespace fs = std::filesystem;

using tf::test::runGame;
std::string slurp(const fs::path& p) { return tf::test::readWholeFile(p); }

struct AppTest : tf::test::GameFolderTest {
  // The text starts with a space so that it can be added straight to the end of an argument
  // string. It keeps the store inside the test's own folder.
  std::string data() const { return " --data-dir " + (dir / "data").string(); }
};

TEST_F(AppTest, DemoScriptPassesHeadless) {
  auto r = runGame("--headless --scene Demo --script " + std::string(TF_CONTENT_DIR) + "/scripts/demo.json" + data());
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("demo finished after 3 ticks"), std::string::npos);
}

TEST_F(AppTest, FirstFailedExpectationExitsFourAndSaysWhatDiffered) {
  // Steps are counted from 0. At 1.5 s the ticker has ticked once, so step 0 fails with 1 against
  // 9 and the run ends before step 1 at 2 s.
  std::ofstream(dir / "s.json") << R"([{"at": 1.5, "expect": {"field": {"type": "Ticker", "field": "ticks", "equals": 9}}},
                                     {"at": 2, "expect": {"log": "never reached"}}])";
  auto r = runGame("--headless --scene Demo --script " + (dir / "s.json").string() + data());
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.output.find("step 0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Ticker.ticks is 1, expected 9"), std::string::npos) << r.output;
}

TEST_F(AppTest, SameSeedAndScriptGiveIdenticalLogs) {
  std::string script = " --script " + std::string(TF_CONTENT_DIR) + "/scripts/demo.json";
  // Both runs use the same data folder, so the second starts on whatever the first has saved. The
  // logs must be equal in spite of that.
  for (const char* name : {"a.log", "b.log"})
    ASSERT_EQ(runGame("--headless --scene Demo --seed 5" + script + data() + " --log " + (dir / name).string()).code, 0);
  std::string a = slurp(dir / "a.log");
  // Two empty logs would also be equal, so the first is checked for content before the comparison.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, slurp(dir / "b.log"));
}

TEST_F(AppTest, BadInputGetsItsExitCode) {
  fs::create_directories(dir / "content/scenes");
  std::ofstream(dir / "content/build.json") << R"({"scenes": ["Bad"]})";
  std::ofstream(dir / "content/scenes/Bad.json") << R"({"objects": [{"components": [{"type": "Nope"}]}]})";
  fs::create_directories(dir / "settings/scenes");
  std::ofstream(dir / "settings/build.json") << R"({"scenes": ["Demo"]})";
  std::ofstream(dir / "settings/settings.json") << R"({"physicsLayers": ["Track", 7]})";
  // "Sideways" is no key, yet loading does not complain about it: only the form of the steps is
  // checked then. The error is about step 1, which has no known action. A wrong key is found when
  // its step is run.
  std::ofstream(dir / "bad_script.json") << R"([{"at": 1, "press": "Sideways"}, {"jump": 1}])";
  // A scene that sets live state (the score the game adds up), one that names a field
  // that does not exist, and a template that sets live state.
  for (const char* name : {"state", "nofield", "template"}) {
    fs::create_directories(dir / name / "scenes");
    std::ofstream(dir / name / "build.json") << R"({"scenes": ["Bad"]})";
  }
  std::ofstream(dir / "state/scenes/Bad.json") << R"({"objects": [{"components": [{"type": "ScoreStats", "TotalScore": 5}]}]})";
  // One letter more than the real TotalScore, which separates the two errors: an existing field
  // that content may not set, and a field that does not exist.
  std::ofstream(dir / "nofield/scenes/Bad.json") << R"({"objects": [{"components": [{"type": "ScoreStats", "TotalScores": 5}]}]})";
  fs::create_directories(dir / "template/templates");
  std::ofstream(dir / "template/templates/Clock.json")
      << R"({"object": {"name": "Clock", "components": [{"type": "TimerCount"}, {"type": "ScoreStats", "LevelNumber": 2}]}})";
  // The scene itself is correct. The error has to name the template's file, with a path that
  // starts inside its "object", because that is where the live field is set.
  std::ofstream(dir / "template/scenes/Bad.json") << R"({"objects": [{"name": "A"}, {"template": "templates/Clock"}]})";
  struct Case {
    std::string args;
    int code;
    std::string says;
  };
  // The rows with code 2 fail on the arguments or the script, and those with code 3 on content or
  // on a scene name that content does not have. Messages about content carry the file and the path
  // inside it.
  const Case cases[] = {
      {"--frobnicate", 2, "unknown argument \"--frobnicate\""},
      {"--headless --offscreen", 2, "exclude each other"},
      {"--headless --seconds -1", 2, "--seconds needs"},
      {"--headless --script " + (dir / "bad_script.json").string(), 2, "step 1: a step does exactly one of"},
      {"--headless --script " + (dir / "missing.json").string(), 2, "cannot open"},
      {"--headless --content " + (dir / "content").string(), 3,
       "scenes/Bad.json: /objects/0/components/0/type: unknown component type \"Nope\""},
      {"--headless --scene Elsewhere --seconds 1", 3, "no scene named \"Elsewhere\""},
      {"--headless --content " + (dir / "settings").string(), 3, "settings.json: /physicsLayers/1: expected a layer name"},
      {"--headless --seconds 1 --content " + (dir / "state").string(), 3,
       "scenes/Bad.json: /objects/0/components/0/TotalScore: field \"TotalScore\" of ScoreStats is live state"},
      {"--headless --seconds 1 --content " + (dir / "nofield").string(), 3,
       "scenes/Bad.json: /objects/0/components/0/TotalScores: unknown field \"TotalScores\" of ScoreStats"},
      {"--headless --seconds 1 --content " + (dir / "template").string(), 3,
       "templates/Clock.json: /components/1/LevelNumber: field \"LevelNumber\" of ScoreStats is live state"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    auto r = runGame(c.args + data());
    EXPECT_EQ(r.code, c.code) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

TEST_F(AppTest, UnknownKeyInAScriptFailsTheRun) {
  std::ofstream(dir / "s.json") << R"([{"at": 0.1, "press": "Sideways"}])";
  auto r = runGame("--headless --scene Demo --script " + (dir / "s.json").string() + data());
  // The script is well formed, so the game starts and the bad key is found only when its step is
  // run. That makes it a failed run with code 4, not a rejected script with code 2.
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.output.find("unknown key \"Sideways\""), std::string::npos) << r.output;
}

// A game folder and a virtual display of its own, for runs in a window.
struct WindowedAppTest : AppTest {
  // The base class goes first because it prepares the folder. A skip or a failed assertion in here
  // also keeps the test body from running, so no windowed test starts without its display.
  void SetUp() override {
    AppTest::SetUp();
    auto program = tf::test::findProgram("Xvfb");
    if (!program) GTEST_SKIP() << "Xvfb is not installed";
    auto display = server.start(*program);
    ASSERT_TRUE(display) << "Xvfb did not start";
    // The variables are set in this process and passed on to the game it starts. SDL is told to
    // use X11 so that it opens its window on this display and not through another driver.
    displayVar = std::make_unique<tf::test::ScopedEnv>("DISPLAY", *display);
    driver = std::make_unique<tf::test::ScopedEnv>("SDL_VIDEODRIVER", "x11");
  }
  // Members are destroyed in reverse order, so the two environment overrides go before the server
  // they point to.
  tf::test::XvfbServer server;
  std::unique_ptr<tf::test::ScopedEnv> displayVar, driver;
};

// A window on a virtual display: the loop runs on the wall clock, never faster than its
// target rate, and says when it drew its first frame and how many it drew.
TEST_F(WindowedAppTest, AWindowedRunHoldsItsRateAndCountsItsFrames) {
  // Must match the --seconds value in the arguments below, since the frame limit is worked out
  // from it.
  const double seconds = 1.5;
  auto r = runGame("--scene Sandbox --width 320 --height 240 --seconds 1.5" + data());
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("App: first frame drawn"), std::string::npos) << r.output;
  auto at = r.output.find(" frames drawn in ");
  ASSERT_NE(at, std::string::npos) << r.output;
  // The count stands before the text that was found. The search goes back from there to the
  // nearest "App: ", skips its five characters, and stoi stops at the space after the number.
  int frames = std::stoi(r.output.substr(r.output.rfind("App: ", at) + 5));
  EXPECT_GT(frames, 0);
  // For 1.5 s the limit is 60 * 1.5 + 6 = 96 frames; the extra six allow for timing at the start
  // and end. There is no firm lower limit, as a slow machine may draw fewer.
  EXPECT_LE(frames, 60 * seconds + 6) << "the limiter holds 60 frames a second whatever the machine could do";
}

// The driver's pages are let go once loaded and once after a scene's first frame has made
// its shader variants: not on every frame, where it would only cost time.
TEST_F(WindowedAppTest, AWindowedRunLetsTheDriversPagesGoOncePerBurst) {
  auto r = runGame("--scene Sandbox --width 320 --height 240 --seconds 1" + data());
  ASSERT_EQ(r.code, 0) << r.output;
  auto count = [&](const std::string& text) {
    size_t n = 0;
    for (size_t at = r.output.find(text); at != std::string::npos; at = r.output.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("MiB of mapped file pages let go after the driver loaded"), 1u) << r.output;
  EXPECT_EQ(count("MiB of mapped file pages let go after the first frame of Sandbox"), 1u) << r.output;
  // This text is the common beginning of the two messages above, so it counts both of them. A
  // total of 2 leaves no room for a release at any other moment, such as on later frames.
  EXPECT_EQ(count("MiB of mapped file pages let go"), 2u) << r.output;
  EXPECT_LT(r.output.find("after the driver loaded"), r.output.find("App: first frame drawn")) << r.output;
}

}  // namespace
