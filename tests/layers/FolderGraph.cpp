/*
 * Builds directed graphs of names from source text and from a plain fact file, and answers two
 * questions about them: is there a cycle, and can one node be reached from another. The include
 * scan reads files line by line and assigns both the including file and the included path to the
 * longest matching folder, so nested folders stay separate nodes. Both readers enter nodes that
 * have no edges, which lets callers look them up directly. Ordered maps and sorted file lists make
 * the reported cycle and file the same on each run.
 */
#include "tests/layers/FolderGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace tf::test {

// Depth-first search in which `path` holds the nodes still open, in the order they were entered.
// Meeting an open node again closes a cycle; meeting a finished one does not, so a diamond passes.
std::vector<std::string> findCycle(const Graph& graph) {
  enum class Mark { Open, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> cycle;
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    marks[node] = Mark::Open;
    path.push_back(node);
    if (auto it = graph.find(node); it != graph.end()) {
      for (const std::string& next : it->second) {
        auto seen = marks.find(next);
        if (seen != marks.end() && seen->second == Mark::Open) {
          // The path may lead into the cycle from outside, so the part before `next` is cut off:
          // path a b c with an edge c -> b gives b c b.
          cycle.assign(std::find(path.begin(), path.end(), next), path.end());
          cycle.push_back(next);
          return true;
        }
        if (seen == marks.end() && visit(next)) return true;
      }
    }
    marks[node] = Mark::Done;
    path.pop_back();
    return false;
  };
  // One start may not reach the whole graph, so each node not yet marked starts a search of its
  // own.
  for (const auto& [node, next] : graph)
    if (!marks.count(node) && visit(node)) return cycle;
  return {};
}

bool reaches(const Graph& graph, const std::string& from, const std::string& to) {
  std::set<std::string> seen;
  std::vector<std::string> todo{from};
  while (!todo.empty()) {
    std::string node = todo.back();
    todo.pop_back();
    if (node == to) return true;
    // A node can be queued more than once; expanding it only the first time keeps the walk finite
    // on a cyclic graph.
    if (!seen.insert(node).second) continue;
    if (auto it = graph.find(node); it != graph.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
  }
  return false;
}

namespace {

// The folder an include path names: the longest known folder it starts with.
std::string folderNamed(const std::string& include, const std::set<std::string>& folders) {
  std::string best;
  // The added slash makes the match end at a folder boundary, so "bike" does not claim
  // "bikes/X.h".
  for (const std::string& f : folders)
    if (include.compare(0, f.size() + 1, f + "/") == 0 && f.size() > best.size()) best = f;
  return best;
}

bool isSource(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl";
}

}  // namespace

IncludeGraph scanIncludes(const std::filesystem::path& root, const std::set<std::string>& folders) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  IncludeGraph out;
  for (const std::string& folder : folders) {
    out.edges[folder];
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    // Directory iteration has no specified order; sorting decides which file `firstFile` keeps,
    // since emplace leaves an existing entry alone.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const std::string name = std::filesystem::relative(file, root).generic_string();
      // A file in a folder nested in this one belongs to the nested folder.
      if (folderNamed(name, folders) != folder) continue;
      std::ifstream in(file);
      std::string line;
      std::smatch m;
      while (std::getline(in, line)) {
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = folderNamed(m[1].str(), folders);
        // An edge from a folder to itself would count as a cycle, so includes within the folder
        // are dropped along with paths outside the known folders.
        if (target.empty() || target == folder) continue;
        out.edges[folder].insert(target);
        out.firstFile.emplace(std::pair{folder, target}, name);
      }
    }
  }
  return out;
}

ModuleGraph readModuleGraph(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  ModuleGraph out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string fact, module, what;
    if (!(words >> fact >> module >> what) || fact[0] == '#') continue;
    if (fact == "module") {
      out.folderOf[module] = what;
      // Touching the entry gives a library without links a node too.
      out.links[module];
    } else if (fact == "links") {
      out.links[module].insert(what);
    } else if (fact == "compiles") {
      out.compiles[module].push_back(what);
    }
  }
  return out;
}

}  // namespace tf::test
