// The layers hold: no folder includes its way back to one that includes it, the platform
// never includes the game, CMake's libraries link without a cycle, and each library
// builds its own folder and links exactly the folders its folder includes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/layers/FolderGraph.h"

namespace tf::test {
namespace {

// The file is read on first use and shared by the tests in this process. If it cannot be read, the
// exception fails the test that asked for it.
const ModuleGraph& modules() {
  static const ModuleGraph graph = readModuleGraph(std::filesystem::path(TF_BINARY_DIR) / "module_graph.txt");
  return graph;
}

std::set<std::string> moduleFolders() {
  std::set<std::string> out;
  for (const auto& [module, folder] : modules().folderOf) out.insert(folder);
  return out;
}

// The folders scanned are those the CMake file names, so a folder without a library is not scanned
// as a node of its own.
const IncludeGraph& includes() {
  static const IncludeGraph graph = scanIncludes(TF_SOURCE_DIR, moduleFolders());
  return graph;
}

// "bike -> levelplay (bike/BodyTrigger.cpp) -> bike (levelplay/GameManager.cpp)"
std::string describeCycle(const std::vector<std::string>& cycle, const IncludeGraph* files = nullptr) {
  std::string out;
  for (size_t i = 0; i < cycle.size(); ++i) {
    if (i > 0) out += " -> ";
    out += cycle[i];
    // Each arrow is followed by a file that causes it. The lookup throws for a pair that is not an
    // edge, so `files` must belong to the graph the cycle came from.
    if (files && i > 0) out += " (" + files->firstFile.at({cycle[i - 1], cycle[i]}) + ")";
  }
  return out;
}

TEST(FindCycle, NamesOneCycleOrNothing) {
  struct Case {
    const char* name;
    Graph graph;
    std::vector<std::string> cycle;
  };
  // The expected cycles depend on nodes being visited in name order. In the last case the search
  // starts at a, but a is not on the cycle, so the answer begins at b.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"a chain", {{"a", {"b"}}, {"b", {"c"}}}, {}},
      {"a diamond", {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}}, {}},
      {"a back edge", {{"a", {"b"}}, {"b", {"a"}}}, {"a", "b", "a"}},
      {"the long way round", {{"a", {"b", "d"}}, {"b", {"c"}}, {"c", {"a"}}}, {"a", "b", "c", "a"}},
      {"below an acyclic start", {{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}, {"b", "c", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findCycle(c.graph), c.cycle);
  }
}

TEST(ScanIncludes, APlantedBackEdgeBetweenTwoFoldersIsACycle) {
  // The process id keeps test processes running at the same time out of each other's folders; the
  // removal below clears what an earlier process with the same id may have left.
  const auto root = std::filesystem::temp_directory_path() / ("tf-layers-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  auto write = [&root](const std::string& name, const std::string& text) {
    std::filesystem::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  };
  write("bike/Bike.h", "#pragma once\n#include <vector>\n#include \"platform/core/Math.h\"\n");
  write("bike/Bike.cpp", "#include \"bike/Bike.h\"\n// #include \"props/Coin.h\" is only a comment\n");
  write("levelplay/Level.cpp", "#include \"bike/Bike.h\"\n");
  write("props/Coin.h", "#pragma once\n");
  write("platform/core/Math.h", "#pragma once\n");
  // Bike.cpp includes its own folder and has a commented-out include of props, and Bike.h includes
  // a system header. None of these may become an edge, which leaves platform/core as bike's only
  // target.
  const IncludeGraph clean = scanIncludes(root, {"bike", "levelplay", "props", "platform/core"});
  EXPECT_EQ(clean.edges.at("bike"), (std::set<std::string>{"platform/core"}));
  EXPECT_EQ(clean.edges.at("levelplay"), (std::set<std::string>{"bike"}));
  EXPECT_TRUE(findCycle(clean.edges).empty());

  // Level.h is never written: only the include path counts, not whether the file exists. The
  // spaces around the hash sign check that the pattern accepts them.
  write("bike/Crash.cpp", "  #  include \"levelplay/Level.h\"\n");
  const IncludeGraph planted = scanIncludes(root, {"bike", "levelplay", "props", "platform/core"});
  const std::vector<std::string> cycle = findCycle(planted.edges);
  // bike comes first in name order, and its target levelplay sorts before platform/core, so the
  // cycle is reported from bike.
  EXPECT_EQ(cycle, (std::vector<std::string>{"bike", "levelplay", "bike"}));
  EXPECT_EQ(describeCycle(cycle, &planted), "bike -> levelplay (bike/Crash.cpp) -> bike (levelplay/Level.cpp)");
  std::filesystem::remove_all(root);
}

// The rules below loop over the graphs and would pass on empty ones, so this test first pins down
// some known libraries, folders and edges.
TEST(Layering, TheGraphsAreReadFromTheRealTree) {
  const auto& folders = modules().folderOf;
  for (auto [module, folder] : {std::pair{"tf_core", "platform/core"}, {"tf_app", "platform/app"}, {"tf_race", "race"},
                                {"tf_bike", "bike"}, {"tf_levelplay", "levelplay"}, {"tf_showcase", "showcase"}}) {
    // A fatal check, because the lookup on the next line would throw for a missing library.
    ASSERT_TRUE(folders.count(module)) << module;
    EXPECT_EQ(folders.at(module), folder);
  }
  // The level flow stands on the bike; both stand on the platform's core.
  EXPECT_TRUE(includes().edges.at("levelplay").count("bike"));
  EXPECT_TRUE(reaches(modules().links, "tf_levelplay", "tf_core"));
}

TEST(Layering, NoFolderIncludesItsWayBackToItself) {
  const std::vector<std::string> cycle = findCycle(includes().edges);
  EXPECT_TRUE(cycle.empty()) << "folders include each other: " << describeCycle(cycle, &includes());
}

TEST(Layering, ThePlatformNeverIncludesAGameFolder) {
  for (const auto& [from, targets] : includes().edges) {
    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test.
    if (from.rfind("platform/", 0) != 0) continue;
    for (const std::string& to : targets)
      EXPECT_EQ(to.rfind("platform/", 0), 0u) << includes().firstFile.at({from, to}) << " includes " << to;
  }
}

TEST(Layering, LibrariesLinkWithoutACycle) {
  const std::vector<std::string> cycle = findCycle(modules().links);
  EXPECT_TRUE(cycle.empty()) << "libraries link each other: " << describeCycle(cycle);
}

TEST(Layering, EachLibraryCompilesOnlyItsOwnFolder) {
  for (const auto& [module, files] : modules().compiles) {
    // The trailing slash keeps a folder from accepting files of another folder whose name merely
    // begins the same way. A library that compiles files but has no "module" line makes the lookup
    // throw.
    const std::string folder = modules().folderOf.at(module) + "/";
    for (const std::string& file : files) EXPECT_EQ(file.rfind(folder, 0), 0u) << module << " compiles " << file;
  }
}

TEST(Layering, EveryFolderAFolderIncludesIsLinkedByItsLibrary) {
  // Several libraries may build from one folder, so a folder maps to a list of them.
  std::map<std::string, std::vector<std::string>> librariesOf;
  for (const auto& [module, folder] : modules().folderOf) librariesOf[folder].push_back(module);
  for (const auto& [from, targets] : includes().edges)
    for (const std::string& to : targets) {
      // One linked pair is enough, and the link may be indirect: if a links b and b links c, an
      // include from a's folder into c's is covered.
      bool linked = false;
      for (const std::string& a : librariesOf[from])
        for (const std::string& b : librariesOf[to]) linked = linked || reaches(modules().links, a, b);
      EXPECT_TRUE(linked) << includes().firstFile.at({from, to}) << " includes " << to << ", but no library of " << from
                          << " links one of " << to;
    }
}

// The other half of matching: a link that no include needs is a layer the folder does
// not stand on.
TEST(Layering, EveryLibraryLinksOnlyFoldersItsFolderIncludes) {
  // Only direct links are checked here, unlike the test above, so a library is not blamed for what
  // its dependencies link.
  for (const auto& [module, linked] : modules().links) {
    const std::string& from = modules().folderOf.at(module);
    for (const std::string& other : linked) {
      // Both ends of a link need a "module" line, otherwise the lookup throws and the test fails.
      const std::string& to = modules().folderOf.at(other);
      // Libraries that share a folder may link each other; the scan records no edge from a folder
      // to itself, so there is nothing to compare with.
      if (to == from) continue;
      EXPECT_TRUE(includes().edges.at(from).count(to)) << module << " links " << other << ", but " << from
                                                       << " includes nothing of " << to;
    }
  }
}

}  // namespace
}  // namespace tf::test
