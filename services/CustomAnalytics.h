#pragma once
#include <string>
#include <utility>

namespace tf {

class Runtime;

// The number part of an event: callers pass a level or bike number, or an empty text.
struct LevelNumber {
  LevelNumber(int number) : text(std::to_string(number)) {}  // NOLINT: written like a number
  LevelNumber(std::string number) : text(std::move(number)) {}  // NOLINT
  LevelNumber(const char* number) : text(number ? number : "") {}  // NOLINT
  std::string text;
};

// What every sender calls to report a player action. Each operation records one named
// event through the runtime's analytics client and writes its log lines; nothing that goes
// wrong inside ever reaches the caller (it is logged instead), so analytics cannot disturb
// play. The runtime is passed in because senders always have theirs at hand, and it keeps
// this class free of any hidden link to a particular run.
class CustomAnalytics {
 public:
  // The consent last read from the store; -1 until the first read.
  static int ConsentValue;

  static void logLevelStarted(Runtime& runtime, const std::string& level, const LevelNumber& levelNo);
  static void logLevelStarted(Runtime& runtime, const std::string& world, const std::string& level,
                              const LevelNumber& levelNo);
  static void logLevelFailed(Runtime& runtime, const std::string& level, const LevelNumber& levelNo);
  static void logLevelFailed(Runtime& runtime, const std::string& world, const std::string& level,
                             const LevelNumber& levelNo);
  static void logLevelCompleted(Runtime& runtime, const std::string& level,
                                const LevelNumber& levelNo);
  static void logLevelCompleted(Runtime& runtime, const std::string& world, const std::string& level,
                                const LevelNumber& levelNo);
  static void logNotificationOpened(Runtime& runtime, const std::string& level);
  static void logDesignEvent(Runtime& runtime, const std::string& eventName);

  // Re-reads "ConsentValue" from the store while the cached value is 1 or less; a value
  // above 1 stays for the rest of the run.
  static int getConsentValue(Runtime& runtime);

  CustomAnalytics() = delete;
};

}  // namespace tf
