#include "platform/analytics/LocalAnalyticsClient.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace tf {

int64_t LocalAnalyticsClient::systemClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalAnalyticsClient::LocalAnalyticsClient(std::filesystem::path file, std::string session,
                                           std::shared_ptr<CompletionQueue> completions,
                                           LogFn log, Clock clock)
    : file_(std::move(file)),
      session_(std::move(session)),
      completions_(std::move(completions)),
      log_(log ? std::move(log) : [](const std::string&) {}),
      clock_(std::move(clock)) {
  try {
    outbox_ = Outbox::open(file_, log_);
  } catch (const std::exception& error) {
    log_(std::string("Analytics: events cannot be kept for now: ") + error.what());
  }
}

LocalAnalyticsClient::~LocalAnalyticsClient() { finishChecks(); }

void LocalAnalyticsClient::logEvent(const std::string& name) {
  // The folder may have become writable since (a card mounted, space freed); Outbox::open
  // throws the reason when it still cannot be had.
  if (!outbox_) outbox_ = Outbox::open(file_, log_);
  outbox_->append({name, clock_(), session_, consent_});
}

void LocalAnalyticsClient::checkDependencies(CheckDone done) {
  if (!done) done = [](DependencyStatus) {};
  std::erase_if(checks_, [](const std::future<void>& check) {
    return check.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // Only the path and the queue cross to the worker; the worker's connection is its own.
  checks_.push_back(std::async(std::launch::async,
                               [file = file_, completions = completions_, done = std::move(done)] {
                                 const DependencyStatus status = Outbox::inspect(file);
                                 completions->post([done, status] { done(status); });
                               }));
}

void LocalAnalyticsClient::finishChecks() {
  for (auto& check : checks_) check.wait();
  checks_.clear();
}

}  // namespace tf
