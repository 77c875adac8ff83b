#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/BannerNetwork.h"
#include "platform/ads/VideoNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The ad component of a scene that shows ads: starts both networks, keeps one interstitial
// loaded and offers one operation per placement. Callers reach it through `instance`.
class AdsManager : public Component {
 public:
  TF_COMPONENT(AdsManager);

  static constexpr int kVideoReward = 200;  // coins for a video of the video network watched to the end

  // The newest scene's manager; reads empty once that scene is unloaded.
  static Ref<AdsManager> instance;

  // Ids left empty by the scene are taken from the settings.
  std::string videoNetworkId = "4815162";
  std::string app_id;
  std::string Banner_id;
  std::string interstial_id;
  std::string rewarded_id;
  bool test_ADs = false;

  void OnShowInterstitial();
  void OnShowVideoNetworkRewardedVideo();
  void OnShowBannerNetworkRewardedVideo();
  void OnShowVideoNetworkAd();
  void OnShowBannerTop();
  void OnShowBannerbottom();
  void OnShowBannerRectanagleLeft();
  void OnShowBannerRectanagleRight();
  void Onbannerhidetop();
  void Onbannerhidebottom();
  void Onbannerrectanglehideleftright();
  void OnlevelFail();
  void Onloadinggame();
  void Onlevelquit();
  void Onlevelcomplete();
  void Onlevelpause();
  void Onloadingsplash();
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  // What the video network's rewarded video reports when it is over.
  void HandleShowResult(ShowResult result);

  static AdRequest CreateAdRequest();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  BannerNetwork* bannerNetwork() const;
  VideoNetwork* videoNetwork() const;
  void showBanner(std::shared_ptr<BannerAd>& field, AdSize size, AdPosition position);
  void subscribeAdHandlers(AdEvents& events, bool interstitial);
  // The fallback placements' two tries; true when something was shown.
  bool tryInterstitial();
  bool tryVideo();

  std::shared_ptr<BannerAd> bannerView;
  std::shared_ptr<BannerAd> bannerViewtwo;
  std::shared_ptr<BannerAd> bannerViewrectangle;
  std::shared_ptr<InterstitialAd> interstitial;
  RewardedVideoAd* rewardBasedVideo = nullptr;
  std::string zoneId = "rewardedVideo";
  // The handlers this component put on the network's shared rewarded video, taken back
  // when it goes, so that a scene's handlers never outlive its component.
  std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace tf
