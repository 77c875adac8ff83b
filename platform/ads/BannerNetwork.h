#pragma once
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdSignal.h"

namespace tf {

// The five events a banner and an interstitial report, in the order they can occur.
struct AdEvents {
  AdSignal<> loaded;
  AdSignal<const std::string&> failedToLoad;  // the network's message
  AdSignal<> opening;
  AdSignal<> closed;
  AdSignal<> leftApplication;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  AdEvents events;
  // The banner shows itself once it has loaded.
  virtual void load(const AdRequest& request) = 0;
  virtual void hide() = 0;
  virtual void destroy() = 0;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  AdEvents events;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// The network's one rewarded-video object, shared by everything that shows one.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  AdSignal<> loaded;
  AdSignal<const std::string&> failedToLoad;
  AdSignal<> opening;
  AdSignal<> started;
  AdSignal<const AdReward&> rewarded;
  AdSignal<> closed;
  AdSignal<> leftApplication;
  virtual void load(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

enum class AdFormat { Banner, Interstitial };

// The network of banners, interstitials and its rewarded video. A phone build provides the
// vendor's client behind this interface; the game only ever talks to it.
class BannerNetwork {
 public:
  virtual ~BannerNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  // Meaningful on iOS only: whether the app pauses while an ad covers it.
  virtual void setPauseDuringAds(bool pause) = 0;
  virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual RewardedVideoAd& rewardedVideo() = 0;
  // The unit ids the network publishes for testing, which always serve test ads.
  virtual std::string testUnitId(AdFormat format) const = 0;
};

}  // namespace tf
