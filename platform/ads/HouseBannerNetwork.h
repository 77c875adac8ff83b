#pragma once
#include <memory>
#include <vector>

#include "platform/ads/BannerNetwork.h"
#include "platform/ads/HouseLoads.h"
#include "platform/ads/HouseScreen.h"

namespace tf {

// The banner network this game ships: its ads promote the game's own bikes and outfits.
class HouseBannerNetwork : public BannerNetwork {
 public:
  HouseBannerNetwork(Runtime& runtime, HouseAdSettings settings, FullScreenGate& gate);
  ~HouseBannerNetwork() override;

  void initialize(const std::string& appId) override;
  void setPauseDuringAds(bool pause) override { pauseDuringAds_ = pause; }
  std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardedVideoAd& rewardedVideo() override;
  std::string testUnitId(AdFormat format) const override;

  // Answers due loads and moves the open ad on; events fire from here, on the main thread.
  void tick();

  const std::string& appId() const { return appId_; }
  bool pauseDuringAds() const { return pauseDuringAds_; }
  int initializations() const { return initializations_; }
  size_t pendingLoads() const { return loads_.pending(); }
  // The unit ids of everything created, in order.
  const std::vector<std::string>& createdUnits() const { return createdUnits_; }
  const std::vector<AdRequest>& requests() const { return requests_; }

  // Shared with the network's ad objects.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  HouseLoads& loads_;
  std::string appId_;
  bool pauseDuringAds_ = false;
  int initializations_ = 0;
  std::vector<std::string> createdUnits_;
  std::vector<AdRequest>& requests_;
  std::unique_ptr<RewardedVideoAd> rewarded_;
};

}  // namespace tf
