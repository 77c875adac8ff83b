#pragma once
#include <memory>

#include "platform/analytics/CompletionQueue.h"
#include "platform/core/System.h"

namespace tf {

// Runs the analytics client's finished background work on the main thread, at the start
// of a frame together with the input, so game code never sees another thread.
class AnalyticsSystem : public System {
 public:
  explicit AnalyticsSystem(std::shared_ptr<CompletionQueue> completions)
      : completions_(std::move(completions)) {}
  void pollInput(Runtime&) override { completions_->runPosted(); }

 private:
  std::shared_ptr<CompletionQueue> completions_;
};

}  // namespace tf
