#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/CompletionQueue.h"
#include "platform/analytics/Outbox.h"

namespace tf {

// The analytics client of this build: each event goes into the outbox file with the time it
// happened, this run's session and the consent in force, for a later upload.
class LocalAnalyticsClient : public AnalyticsClient {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds since 1970-01-01 UTC
  using LogFn = Outbox::LogFn;

  static int64_t systemClockMs();

  // Opens the outbox now; when it cannot be had, the reason is logged, every event fails
  // with it, and each later event tries to open the file again.
  LocalAnalyticsClient(std::filesystem::path file, std::string session,
                       std::shared_ptr<CompletionQueue> completions, LogFn log,
                       Clock clock = systemClockMs);
  // Waits for checks still running: their threads must not outlive the client.
  ~LocalAnalyticsClient() override;

  void logEvent(const std::string& name) override;
  void checkDependencies(CheckDone done) override;
  int consentValue() const override { return consent_; }
  void setConsentValue(int value) override { consent_ = value; }

  // Blocks until every check started so far has handed its result to the completion queue
  // (the results still run only at the next frame).
  void finishChecks();

  const std::string& session() const { return session_; }
  const std::filesystem::path& file() const { return file_; }
  // Empty while the outbox cannot be opened.
  Outbox* outbox() const { return outbox_.get(); }

 private:
  std::filesystem::path file_;
  std::string session_;
  std::shared_ptr<CompletionQueue> completions_;
  LogFn log_;
  Clock clock_;
  int consent_ = 0;
  std::unique_ptr<Outbox> outbox_;
  std::vector<std::future<void>> checks_;
};

}  // namespace tf
