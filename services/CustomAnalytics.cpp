/*
 * Turns player actions into named analytics events and matching log lines. Each sender builds its
 * name and calls record inside guarded, which turns a failure into a log line. The event is
 * recorded before its confirming lines are written, so those lines appear only if recording did
 * not throw. The consent value is cached separately, and the senders do not consult it.
 */
#include "services/CustomAnalytics.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

int CustomAnalytics::ConsentValue = -1;

namespace {

// Replaces spaces only: "Hill Track" becomes "Hill_Track", while other characters pass through
// unchanged.
std::string underscored(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '_');
  return text;
}

void say(Runtime& runtime, const std::string& line) { runtime.log().write(line); }

void record(Runtime& runtime, const std::string& name) {
  AnalyticsClient* client = runtime.service<AnalyticsClient>();
  // Throwing, rather than returning, makes guarded skip the caller's confirming log lines and
  // write the reason instead.
  if (!client) throw std::runtime_error("no analytics client is installed");
  client->logEvent(name);
}

// Runs the steps of one operation; the first failure skips the rest and is only logged.
template <class Steps>
void guarded(Runtime& runtime, Steps&& steps) {
  // Two handlers are needed: the first can log the exception's message, the second stops anything
  // not derived from std::exception from reaching the caller.
  try {
    steps();
  } catch (const std::exception& failure) {
    say(runtime, std::string("Analytics: Error in Analytics: ") + failure.what());
  } catch (...) {
    say(runtime, "Analytics: Error in Analytics: unknown failure");
  }
}

}  // namespace

// The level text goes into the event name as given: level "Easy" with number 3 records
// "level_started_Easy_3".
void CustomAnalytics::logLevelStarted(Runtime& runtime, const std::string& level,
                                      const LevelNumber& levelNo) {
  guarded(runtime, [&] {
    say(runtime, "level  " + level);
    record(runtime, "level_started_" + level + "_" + levelNo.text);
    say(runtime, "Analytics: level_started" + level + "_" + levelNo.text);
    say(runtime, "Analytics: logLevelStarted:" + level + ":" + levelNo.text);
  });
}

// The world is left out of the event, and spaces in the level become underscores: "Hill Track"
// with number 3 records "level_started_Hill_Track_3".
void CustomAnalytics::logLevelStarted(Runtime& runtime, const std::string& /*world*/,
                                      const std::string& level, const LevelNumber& levelNo) {
  guarded(runtime, [&] {
    const std::string l = underscored(level);
    record(runtime, "level_started_" + l + "_" + levelNo.text);
    say(runtime, "Analytics: level_started" + l + "_" + levelNo.text);
  });
}

void CustomAnalytics::logLevelFailed(Runtime& runtime, const std::string& level,
                                     const LevelNumber& levelNo) {
  guarded(runtime, [&] {
    const std::string name = "level_failed_" + underscored(level) + "_" + levelNo.text;
    record(runtime, name);
    say(runtime, "Analytics: " + name);
  });
}

void CustomAnalytics::logLevelFailed(Runtime& runtime, const std::string& world,
                                     const std::string& level, const LevelNumber& levelNo) {
  guarded(runtime, [&] {
    const std::string l = underscored(level);
    const std::string name = "level_failed_" + l + "_" + levelNo.text;
    record(runtime, name);
    say(runtime, "Analytics: " + name);
    // The world appears only in this log line; the recorded event does not carry it.
    say(runtime, "Analytics: logLevelFailed:" + world + ":" + l + ":" + levelNo.text);
  });
}

void CustomAnalytics::logLevelCompleted(Runtime& runtime, const std::string& level,
                                        const LevelNumber& levelNo) {
  guarded(runtime, [&] {
    const std::string name = "level_completed_" + underscored(level) + "_" + levelNo.text;
    record(runtime, name);
    say(runtime, "Analytics: " + name);
  });
}

void CustomAnalytics::logLevelCompleted(Runtime& runtime, const std::string& /*world*/,
                                        const std::string& level, const LevelNumber& levelNo) {
  // No guarded is needed here, since the shorter overload already wraps its own steps.
  logLevelCompleted(runtime, level, levelNo);
}

void CustomAnalytics::logNotificationOpened(Runtime& runtime, const std::string& level) {
  guarded(runtime, [&] {
    say(runtime, "level  " + level);
    record(runtime, "Open_" + level);
    say(runtime, "Analytics: Open_" + level);
  });
}

void CustomAnalytics::logDesignEvent(Runtime& runtime, const std::string& eventName) {
  guarded(runtime, [&] {
    const std::string name = underscored(eventName);
    record(runtime, name);
    say(runtime, "Analytics: " + name);
  });
}

int CustomAnalytics::getConsentValue(Runtime& runtime) {
  // The initial -1 forces the first read. A stored 1 is read again on each call, so a later change
  // is noticed, while a stored 2 is kept and the store is not asked again.
  if (ConsentValue <= 1) {
    // No store at all reads like a fresh install: the key is missing.
    const Store* store = runtime.service<Store>();
    ConsentValue = store ? store->getInt("ConsentValue", 0) : 0;
  }
  return ConsentValue;
}

}  // namespace tf
