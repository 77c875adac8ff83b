#pragma once
#include <string>

#include "platform/ads/HouseLoads.h"
#include "platform/ads/HouseScreen.h"
#include "platform/ads/VideoNetwork.h"

namespace tf {

// The video network this game ships. Once initialised it keeps one video filled: it asks
// for the next as soon as one is shown or a request comes back empty.
class HouseVideoNetwork : public VideoNetwork {
 public:
  HouseVideoNetwork(Runtime& runtime, HouseAdSettings settings, FullScreenGate& gate);

  bool isInitialized() const override { return initialized_; }
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady() const override;
  void show() override { show("video", nullptr); }
  void show(const std::string& placementId, std::function<void(ShowResult)> done) override;

  void tick();

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  const std::vector<std::string>& shownPlacements() const { return shown_; }

 private:
  void fetch();

  Runtime& runtime_;
  HouseAdSettings settings_;
  FullScreenGate& gate_;
  HouseLoads loads_;
  HouseScreen screen_;
  bool initialized_ = false;
  bool filled_ = false;
  std::string gameId_;
  bool testMode_ = false;
  size_t nextPromo_ = 0;
  std::vector<std::string> shown_;
};

}  // namespace tf
