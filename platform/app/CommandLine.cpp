/*
 * Turns the argument list into a CommandLine in one pass, stopping at the first argument it cannot
 * accept. Checks that involve two options wait until the loop is done, so the order of options
 * does not matter; a repeated option keeps its last value.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tf {

namespace {

// The whole text has to be a number: "12x" fails in both branches. stod throws on empty or
// out-of-range text and accepts inf and nan, hence the catch and the isfinite test; from_chars
// takes no leading plus, and no minus for an unsigned type. out may have changed after a failure,
// so callers must drop it.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used != s.size() || !std::isfinite(v)) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}

}  // namespace

std::string usageText() {
  return "usage: torqueflip [--headless | --offscreen] [--content DIR] [--scene NAME] [--data-dir DIR]\n"
         "                  [--script FILE] [--seconds S] [--fixed-dt S] [--seed N] [--screenshot FILE]\n"
         "                  [--log FILE] [--width W --height H] [--quality 0|1|2] [--frame-log]\n"
         "       torqueflip store dump [--data-dir DIR]\n";
}

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string* error) {
  CommandLine cl;
  std::vector<std::string> args(argv + 1, argv + argc);
  auto fail = [&](const std::string& why) -> std::optional<CommandLine> {
    if (error) *error = why;
    return std::nullopt;
  };
  size_t i = 0;
  // The word store counts as a command only in first place with another word after it; alone it
  // ends up as an unknown argument.
  if (args.size() >= 2 && args[0] == "store") {
    if (args[1] != "dump") return fail("unknown store command \"" + args[1] + "\" (expected: store dump)");
    cl.storeDump = true;
    i = 2;
  }
  bool headless = false, offscreen = false;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it as an option. The next word is taken
    // whatever it is: "--scene --headless" names a scene.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--offscreen") {
      offscreen = true;
    } else if (a == "--frame-log") {
      cl.frameLog = true;
    } else if (a == "--content" || a == "--scene" || a == "--data-dir" || a == "--script" ||
               a == "--screenshot" || a == "--log") {
      // Empty is refused because an empty field means the option was not given.
      if (!value(v) || v.empty()) return fail(a + " needs a value");
      if (a == "--content") cl.contentDir = v;
      if (a == "--scene") cl.scene = v;
      if (a == "--data-dir") cl.dataDir = v;
      if (a == "--script") cl.script = v;
      if (a == "--screenshot") cl.screenshot = v;
      if (a == "--log") cl.logFile = v;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v) || !parseNumber(v, s) || s < 0) return fail("--seconds needs a number of seconds >= 0");
      cl.seconds = s;
    } else if (a == "--fixed-dt") {
      // Parsed as a float so that "0.001" rounds to kMinFixedDt itself; as a double it would lie
      // just below and be refused.
      float s = 0;
      // Below a millisecond a frame barely moves the clock, and a run would not end.
      if (!value(v) || !parseNumber(v, s) || s < kMinFixedDt || s > kMaxFixedDt)
        return fail("--fixed-dt needs a frame time in seconds, at least 0.001 and at most 0.1");
      cl.fixedDt = s;
    } else if (a == "--seed") {
      if (!value(v) || !parseNumber(v, cl.seed)) return fail("--seed needs a whole number");
    } else if (a == "--width" || a == "--height") {
      int n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 16 || n > 8192) return fail(a + " needs a size from 16 to 8192");
      (a == "--width" ? cl.width : cl.height) = n;
    } else if (a == "--quality") {
      int q = 0;
      if (!value(v) || !parseNumber(v, q) || q < 0 || q > 2) return fail("--quality needs 0, 1 or 2");
      cl.quality = q;
    } else {
      return fail("unknown argument \"" + a + "\"");
    }
  }
  if (headless && offscreen) return fail("--headless and --offscreen exclude each other");
  cl.mode = headless ? RunMode::Headless : offscreen ? RunMode::Offscreen : RunMode::Windowed;
  if (cl.storeDump && (!cl.script.empty() || !cl.scene.empty()))
    return fail("store dump takes only --data-dir");
  return cl;
}

}  // namespace tf
