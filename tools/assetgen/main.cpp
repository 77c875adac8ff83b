// tf_assetgen: makes every sound, music loop, texture and sprite of the game
// into a content folder. The same bytes on every run, so the build can tell
// when nothing changed.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Generate.h"
#include "tools/assetgen/Output.h"

namespace {

constexpr int kDone = 0, kFailed = 1, kBadUsage = 2;
constexpr unsigned kMostWorkers = 8;  // the longest asset bounds the time beyond this

void usage(std::ostream& out) { out << "usage: tf_assetgen OUTPUT_DIR\n"; }

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    usage(std::cout);
    return kDone;
  }
  if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
    std::cerr << "tf_assetgen: expected exactly one output folder\n";
    usage(std::cerr);
    return kBadUsage;
  }
  const fs::path output = argv[1];
  std::error_code error;
  if (fs::exists(output, error) && !fs::is_directory(output, error)) {
    std::cerr << "tf_assetgen: " << output.string() << " exists and is not a folder\n";
    return kFailed;
  }
  const std::vector<tf::assetgen::Asset> assets = tf::assetgen::catalog();
  std::vector<std::vector<uint8_t>> bytes;
  try {
    // Everything is made before anything is written: a failure leaves the
    // content folder as it was.
    bytes = tf::assetgen::makeAll(assets, std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
  } catch (const std::exception& e) {
    std::cerr << "tf_assetgen: " << e.what() << "\n";
    return kFailed;
  }
  for (size_t i = 0; i < assets.size(); ++i) {
    try {
      tf::assetgen::writeAtomically(output / fs::path(assets[i].path), bytes[i]);
    } catch (const std::exception& e) {
      std::cerr << "tf_assetgen: " << e.what() << "\n";
      return kFailed;
    }
  }
  std::cout << "tf_assetgen: wrote " << assets.size() << " files to " << output.string() << "\n";
  return kDone;
}
