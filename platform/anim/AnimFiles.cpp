/*
 * Turns JSON content files into animation clips and controllers. Both loaders read and parse the
 * text through one helper, then pass the result with its path to the matching parser. A failed
 * read or bad syntax leaves that helper as a ContentError carrying the path.
 */
#include "platform/anim/AnimFiles.h"

#include "platform/content/ContentFiles.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
Json readJson(Runtime& runtime, const std::string& path) {
  std::string error;
  auto text = readContentFile(runtime, path, &error);
  if (!text) throw ContentError(path, "", error);
  try {
    return Json::parse(*text);
  } catch (const Json::exception& e) {  // bad syntax, or a number past a double's range
    throw ContentError(path, "", std::string("not valid JSON: ") + e.what());
  }
}
}  // namespace

// Suffixes come off in list order, so "Spin.clip.json" becomes "Spin.clip" and then "Spin". A name
// that is nothing but a suffix, such as ".json", is kept rather than emptied.
std::string clipNameFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  for (const char* suffix : {".json", ".clip"})
    if (name.size() > std::char_traits<char>::length(suffix) &&
        name.compare(name.size() - std::char_traits<char>::length(suffix), std::string::npos, suffix) == 0)
      name.erase(name.size() - std::char_traits<char>::length(suffix));
  return name;
}

std::shared_ptr<AnimationClip> loadClip(Runtime& runtime, const std::string& path) {
  return parseClip(readJson(runtime, path), path, "", clipNameFromPath(path));
}

std::shared_ptr<AnimatorController> loadController(Runtime& runtime, const std::string& path) {
  return parseController(readJson(runtime, path), path, [&runtime](const std::string& clipPath) {
    return runtime.assets().load<AnimationClip>(clipPath).shared();
  });
}

}  // namespace tf
