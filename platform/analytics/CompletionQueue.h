#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace tf {

// Hands work finished on another thread back to the main thread: workers post, and the
// analytics system runs what was posted at the start of the next frame. Shared (not
// owned by either side) so that a worker finishing during shutdown never posts into a
// queue that is already gone.
class CompletionQueue {
 public:
  // Any thread.
  void post(std::function<void()> completion);
  // Main thread only. Runs everything posted so far, in posting order; completions
  // posted while it runs wait for the next call.
  int runPosted();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace tf
