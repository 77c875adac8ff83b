/*
 * Turns a path relative to the content root into the bytes of a file. readContentFile checks the
 * path first, then joins it to the configured root and reads the result through SDL. Failures come
 * back as an empty optional, with the reason written to the caller's string if one was given.
 */
#include "platform/content/ContentFiles.h"

#include <SDL_rwops.h>

#include "platform/core/Runtime.h"

namespace tf {

// Splits on both slash kinds and compares whole parts, so "a/../b" is refused while "a..b" passes.
bool isSafeContentPath(const std::string& p) {
  if (p.empty() || p[0] == '/' || p[0] == '\\' || p.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find_first_of("/\\", start);
    std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

std::string contentPath(const Runtime& runtime, const std::string& relativePath) {
  const ContentConfig* cfg = runtime.service<ContentConfig>();
  std::string root = cfg ? cfg->root : std::string("content");
  if (!root.empty() && root.back() != '/') root += '/';
  return root + relativePath;
}

std::optional<std::string> readFileBytes(const std::string& fullPath, std::string* error) {
  SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
  if (!rw) {
    // createInstance recognises a missing template by the words "cannot open" at the start, so the
    // two must change together.
    if (error) *error = "cannot open " + fullPath + ": " + SDL_GetError();
    return std::nullopt;
  }
  std::string out;
  char buffer[16384];
  size_t n;
  while ((n = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0) out.append(buffer, n);
  SDL_RWclose(rw);
  return out;
}

std::optional<std::string> readContentFile(const Runtime& runtime, const std::string& relativePath,
                                           std::string* error) {
  if (!isSafeContentPath(relativePath)) {
    if (error) *error = "path \"" + relativePath + "\" is not inside the content folder";
    return std::nullopt;
  }
  return readFileBytes(contentPath(runtime, relativePath), error);
}

}  // namespace tf
