#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tf {

class Runtime;

// Where content comes from and how layer names map to indices. A runtime service.
struct ContentConfig {
  std::string root;  // folder holding build.json; on Android a path inside the package's assets
  // Layer name -> index; empty optional for an unknown name. Physics installs the real table.
  std::function<std::optional<int>(const std::string&)> layerIndex;
};

// Every read of a content file goes through here. SDL's file I/O reads the package's
// assets on Android and ordinary files elsewhere. Paths are relative to the content
// root; absolute paths and ".." are refused so content cannot reach outside it.
std::optional<std::string> readContentFile(const Runtime& runtime, const std::string& relativePath,
                                           std::string* error = nullptr);
std::optional<std::string> readFileBytes(const std::string& fullPath, std::string* error = nullptr);
bool isSafeContentPath(const std::string& relativePath);
std::string contentPath(const Runtime& runtime, const std::string& relativePath);

}  // namespace tf
