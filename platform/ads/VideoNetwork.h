#pragma once
#include <functional>
#include <string>

namespace tf {

enum class ShowResult { Finished, Skipped, Failed };

// The network of full-screen videos, shown by placement. A phone build provides the
// vendor's client behind this interface.
class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;
  virtual bool isInitialized() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  // Whether the default placement has a video to show now.
  virtual bool isReady() const = 0;
  virtual void show() = 0;
  // The callback runs once the video is over, however it ended.
  virtual void show(const std::string& placementId, std::function<void(ShowResult)> done) = 0;
};

}  // namespace tf
