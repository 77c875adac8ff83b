#pragma once
#include <functional>
#include <string>

namespace tf {

// What the dependency check found. Anything but Available means events may not be kept.
enum class DependencyStatus {
  Available,          // everything the client needs is there
  OutboxUnavailable,  // the outbox file cannot be opened or written (missing folder, no space, locked)
  OutboxDamaged,      // the outbox file is there but fails its integrity check
};

// The status as it is written in logs ("OutboxDamaged").
const char* dependencyStatusName(DependencyStatus status);

// The analytics service as the game sees it: named events without parameters, a
// start-up check of what the client depends on, and the player's consent. The local
// client keeps events in an outbox file; an adapter for a real service implements the
// same calls.
class AnalyticsClient {
 public:
  using CheckDone = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsClient() = default;

  // Records one event under `name`, passed on unchanged (spaces, a trailing "_" and all).
  // Throws std::runtime_error when the event cannot be kept.
  virtual void logEvent(const std::string& name) = 0;

  // Checks (and where it can, repairs) what the client depends on without blocking the
  // game. `done` runs on the main thread during a later frame, never inside this call.
  virtual void checkDependencies(CheckDone done) = 0;

  // The player's consent as the game last told it (0 until it does); every event is
  // kept together with the consent in force when it was recorded.
  virtual int consentValue() const = 0;
  virtual void setConsentValue(int value) = 0;
};

}  // namespace tf
