#pragma once
// The picture tests' side of offscreen screenshots (whether this machine can draw one is
// OffscreenGl.h): reading the PNG the game binary saved, and counting the pixels of a part of it that
// pass a colour test.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/render/Image.h"
#include "tests/support/GameProcess.h"
#include "tests/support/OffscreenGl.h"

namespace tf::test {

// Empty when the file is missing or not a picture.
inline std::optional<Image> readScreenshot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return decodeImage(bytes.str());
}

// The picture the game binary draws of `scene` offscreen at width x height after `args`
// (its seconds, a script), saved at `shot` with its store in `data`; empty, with the run's
// output added to *failures, when the run fails.
inline std::optional<Image> shootScene(const std::string& scene, int width, int height, const std::string& args,
                                       const std::filesystem::path& data, const std::filesystem::path& shot,
                                       std::string* failures) {
  std::filesystem::remove(shot);
  GameRun r = runGame("--offscreen --scene " + scene + " --width " + std::to_string(width) + " --height " +
                      std::to_string(height) + " " + args + " --data-dir " + data.string() + " --screenshot " +
                      shot.string());
  if (r.code != 0) {
    *failures += r.output;
    return std::nullopt;
  }
  return readScreenshot(shot);
}

// The picture of `scene` after `seconds` of the game playing `script` (a script's JSON
// text) on a fresh store; the script and the store live in a folder of their own, removed
// after the run.
inline std::optional<Image> shootScripted(const std::string& scene, int width, int height, double seconds,
                                          const std::string& script, const std::filesystem::path& shot,
                                          std::string* failures) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tf_shot_" + scene + "_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.json") << script;
  std::ostringstream args;
  args << "--seconds " << seconds << " --script " << (dir / "script.json").string();
  std::optional<Image> picture = shootScene(scene, width, height, args.str(), dir / "data", shot, failures);
  fs::remove_all(dir);
  return picture;
}

// A part of the picture, in fractions of its width and height from the top-left.
struct Area {
  float x0, y0, x1, y1;
};

// How many pixels of the area pass the test; *total is how many it has.
inline int countIn(const Image& image, const Area& a, const std::function<bool(const Color&)>& test, int* total) {
  int n = 0, all = 0;
  for (int y = static_cast<int>(a.y0 * image.height); y < static_cast<int>(a.y1 * image.height); ++y)
    for (int x = static_cast<int>(a.x0 * image.width); x < static_cast<int>(a.x1 * image.width); ++x) {
      ++all;
      n += test(image.pixel(x, y));
    }
  *total = all;
  return n;
}

}  // namespace tf::test
