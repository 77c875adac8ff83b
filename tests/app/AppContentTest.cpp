// Content written to break the loader, fed to the game binary: it exits 3 naming the file and
// the problem, whichever file it is in, instead of aborting or crashing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using AppContentTest = tf::test::GameFolderTest;

TEST_F(AppContentTest, HostileContentExitsThreeNamingItsFile) {
  // Every opening has its closing and the innermost list is empty, so the text is valid JSON and
  // its depth is the only thing wrong with it.
  std::string deep;
  for (int i = 0; i < 50000; ++i) deep += R"({"name": "L", "children": [)";
  for (int i = 0; i < 50000; ++i) deep += "]}";
  // The columns in the expected messages count from 1 to the first character of the number that is
  // too large: 33 for 1e400 in the first row.
  struct Case {
    const char* name;
    std::string file, text;
    const char* says;
  } cases[] = {
      {"build order past a double", "build.json", R"({"scenes": ["Calm"], "version": 1e400})",
       "build.json: line 1, column 33: bad JSON: number overflow parsing '1e400'"},
      {"settings past a double", "settings.json", R"({"physicsLayers": [], "rate": -1e999})",
       "settings.json: line 1, column 31: bad JSON: number overflow parsing '-1e999'"},
      {"a scene inside itself", "scenes/Calm.json", R"({"objects": [{"template": "templates/Self"}]})",
       "templates/Self.json: /template: template \"templates/Self\" contains itself"},
      {"a scene nested 50,000 deep", "scenes/Calm.json", R"({"objects": [)" + deep + "]}",
       "scenes/Calm.json: /objects/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path content = dir / "content";
    // The folder is built anew for each row. A broken file left by the row before could otherwise
    // be the one the game reports.
    fs::remove_all(content);
    fs::create_directories(content / "scenes");
    fs::create_directories(content / "templates");
    std::ofstream(content / "build.json") << R"({"scenes": ["Calm"]})";
    std::ofstream(content / "scenes/Calm.json") << R"({"objects": [{"name": "Calm"}]})";
    std::ofstream(content / "templates/Self.json") << R"({"object": {"template": "templates/Self"}})";
    // Written last, so it replaces the valid file of the same name. The stream is a temporary that
    // closes at the end of the statement, so the file is complete before the game starts.
    std::ofstream(content / c.file) << c.text;
    auto r = tf::test::runGame("--headless --seconds 0.1 --content " + content.string() + " --data-dir " +
                               (dir / "data").string());
    // The output is cut to 400 characters to keep a failure readable.
    EXPECT_EQ(r.code, 3) << r.output.substr(0, 400);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output.substr(0, 400);
  }
}

}  // namespace
