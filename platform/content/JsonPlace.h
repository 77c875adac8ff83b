#pragma once
#include <string>

#include "platform/core/ContentError.h"

namespace tf {

// A place inside a content file: the file and the JSON path down to the value being
// read. Readers hand it down as they descend, so every error names where it stands.
struct JsonPlace {
  const std::string& file;
  std::string path;

  [[noreturn]] void fail(const std::string& problem) const { throw ContentError(file, path, problem); }
  JsonPlace at(const std::string& key) const { return {file, path + "/" + key}; }
  JsonPlace at(size_t index) const { return {file, path + "/" + std::to_string(index)}; }
};

}  // namespace tf
