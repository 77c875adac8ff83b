#pragma once
// The two graphs the layering test holds: which folders include which (read from the
// sources), and which libraries link which (as CMake wrote them at configure time).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tf::test {

// Named nodes and the nodes each one points at.
using Graph = std::map<std::string, std::set<std::string>>;

// One cycle of `graph` as the nodes along it, the first repeated at the end
// ("bike levelplay bike"); empty when there is none.
std::vector<std::string> findCycle(const Graph& graph);

// Whether `to` is `from` or lies on a path from it.
bool reaches(const Graph& graph, const std::string& from, const std::string& to);

// The folder include graph of the folders under `root`: an edge A -> B when a file in A
// includes "B/...". A file of each edge is kept to say where it comes from.
struct IncludeGraph {
  Graph edges;
  std::map<std::pair<std::string, std::string>, std::string> firstFile;  // "bike/BodyTrigger.cpp"
};
IncludeGraph scanIncludes(const std::filesystem::path& root, const std::set<std::string>& folders);

// The libraries as CMake knows them.
struct ModuleGraph {
  std::map<std::string, std::string> folderOf;  // tf_bike -> bike
  Graph links;
  std::map<std::string, std::vector<std::string>> compiles;  // tf_bike -> bike/BodyTrigger.cpp ...
};
// Throws std::runtime_error when the file cannot be read.
ModuleGraph readModuleGraph(const std::filesystem::path& file);

}  // namespace tf::test
