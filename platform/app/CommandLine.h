#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tf {

enum class RunMode { Windowed, Offscreen, Headless };

// torqueflip [--headless | --offscreen] [--content DIR] [--scene NAME] [--data-dir DIR]
//   [--script FILE] [--seconds S] [--fixed-dt S] [--seed N] [--screenshot FILE] [--log FILE]
//   [--width W --height H] [--quality Q] [--frame-log]
// torqueflip store dump [--data-dir DIR]
struct CommandLine {
  RunMode mode = RunMode::Windowed;
  bool storeDump = false;
  std::string contentDir;  // empty: the content folder beside the executable
  std::string scene;       // empty: the first scene of the build order
  std::string dataDir;     // empty: the platform's preference folder
  std::string script;
  std::optional<double> seconds;
  float fixedDt = 1.f / 60.f;  // frame time of headless runs, seconds
  uint64_t seed = 1;
  std::string screenshot;
  std::string logFile;
  int width = 1280, height = 720;
  std::optional<int> quality;
  bool frameLog = false;  // a window logs the frames it drew in each second
};

// The frame times --fixed-dt accepts, seconds.
inline constexpr float kMinFixedDt = 0.001f;
inline constexpr float kMaxFixedDt = 0.1f;

// Exit codes of the program.
enum ExitCode { kExitOk = 0, kExitUsage = 2, kExitContent = 3, kExitScript = 4 };

// Returns the parsed line, or nothing with *error saying what was wrong.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string* error);
std::string usageText();

}  // namespace tf
