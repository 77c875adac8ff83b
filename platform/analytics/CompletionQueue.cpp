#include "platform/analytics/CompletionQueue.h"

#include <utility>

namespace tf {

void CompletionQueue::post(std::function<void()> completion) {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.push_back(std::move(completion));
}

int CompletionQueue::runPosted() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready.swap(posted_);
  }
  // Run outside the lock: a completion may start another check, which posts again.
  for (auto& completion : ready) completion();
  return static_cast<int>(ready.size());
}

}  // namespace tf
