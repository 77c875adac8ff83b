/*
 * Runs a scene's ads over two networks taken from the runtime as services; when one is absent, its
 * ads are simply not shown. The awake step settles the ids and initialises the video network, then
 * start initialises the banner network with those ids, subscribes to its shared rewarded video and
 * requests the first interstitial. Banners and interstitials are objects this component holds and
 * replaces, while the rewarded video belongs to the network and is only borrowed. Coins are paid
 * solely through the video network's result callback, which ends in HandleShowResult.
 */
#include "services/AdsManager.h"

#include "platform/ads/AdSettings.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

Ref<AdsManager> AdsManager::instance;

void AdsManager::describe(ClassBuilder<AdsManager>& c) {
  c.TF_STATIC(instance)
      .TF_FIELD(videoNetworkId)
      .TF_FIELD(app_id)
      .TF_FIELD(Banner_id)
      .TF_FIELD(interstial_id)
      .TF_FIELD(rewarded_id)
      .TF_FIELD(test_ADs)
      .TF_OP(OnShowInterstitial)
      .TF_OP(OnShowVideoNetworkRewardedVideo)
      .TF_OP(OnShowBannerNetworkRewardedVideo)
      .TF_OP(OnShowVideoNetworkAd)
      .TF_OP(OnShowBannerTop)
      .TF_OP(OnShowBannerbottom)
      .TF_OP(OnShowBannerRectanagleLeft)
      .TF_OP(OnShowBannerRectanagleRight)
      .TF_OP(Onbannerhidetop)
      .TF_OP(Onbannerhidebottom)
      .TF_OP(Onbannerrectanglehideleftright)
      .TF_OP(OnlevelFail)
      .TF_OP(Onloadinggame)
      .TF_OP(Onlevelquit)
      .TF_OP(Onlevelcomplete)
      .TF_OP(Onlevelpause)
      .TF_OP(Onloadingsplash)
      .TF_OP(RequestInterstitial)
      .TF_OP(RequestRewardBasedVideo);
}

BannerNetwork* AdsManager::bannerNetwork() const { return runtime().service<BannerNetwork>(); }
VideoNetwork* AdsManager::videoNetwork() const { return runtime().service<VideoNetwork>(); }

// Banners, interstitials and the rewarded video all load with this request, so a change here
// reaches every format.
AdRequest AdsManager::CreateAdRequest() {
  AdRequest request;
  request.testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"};
  request.keywords = {"game"};
  request.childDirected = false;
  request.extras["color_bg"] = "9B30FF";
  return request;
}

void AdsManager::awake() {
  instance = this;
  // Stays true when no settings service is installed, so the video network then starts in test
  // mode.
  bool videoTestMode = true;
  if (const AdSettings* settings = runtime().service<AdSettings>()) {
    // The scene's own id wins and a setting only fills a gap: videoNetworkId has a non-empty
    // default, so the setting is used only if the scene clears that field.
    auto take = [](std::string& field, const std::string& setting) {
      if (field.empty()) field = setting;
    };
    take(videoNetworkId, settings->videoNetworkId);
    take(app_id, settings->appId);
    take(Banner_id, settings->bannerUnit);
    take(interstial_id, settings->interstitialUnit);
    take(rewarded_id, settings->rewardedUnit);
    // Either side can switch test units on, and neither can switch off what the other asked for.
    test_ADs = test_ADs || settings->useTestUnits;
    videoTestMode = settings->videoTestMode;
  }
  VideoNetwork* video = videoNetwork();
  // The network is a runtime service, so a manager in a later scene may find it already
  // initialised and must not do it again.
  if (video && !video->isInitialized()) {
    video->initialize(videoNetworkId, videoTestMode);
    log("Advertisement comng");
  }
}

void AdsManager::start() {
  BannerNetwork* network = bannerNetwork();
  if (!network) return;
  // The swap has to come before RequestInterstitial at the end of start, which creates the ad from
  // interstial_id.
  if (test_ADs) {
    Banner_id = network->testUnitId(AdFormat::Banner);
    interstial_id = network->testUnitId(AdFormat::Interstitial);
  }
  network->setPauseDuringAds(true);
  network->initialize(app_id);

  rewardBasedVideo = &network->rewardedVideo();
  RewardedVideoAd& v = *rewardBasedVideo;
  // Subscribes a handler and stores the matching undo step for onDestroy. The signal is captured
  // by reference, so the rewarded video must still exist when the undo runs; the id is copied
  // because it is local.
  auto keep = [this](auto& signal, auto handler) {
    const int id = signal.subscribe(std::move(handler));
    unsubscribes_.push_back([&signal, id] { signal.unsubscribe(id); });
  };
  keep(v.loaded, [this] { log("HandleRewardBasedVideoLoaded event received"); });
  keep(v.failedToLoad, [this](const std::string& message) {
    log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  });
  keep(v.opening, [this] { log("HandleRewardBasedVideoOpened event received"); });
  keep(v.started, [this] { log("HandleRewardBasedVideoStarted event received"); });
  keep(v.closed, [this] { log("HandleRewardBasedVideoClosed event received"); });
  keep(v.rewarded, [this](const AdReward& reward) {
    // The banner network's reward pays nothing; only the video network's video pays coins.
    log("HandleRewardBasedVideoRewarded event received for " + std::to_string(static_cast<long long>(reward.amount)) +
        " " + reward.type);
  });
  keep(v.leftApplication, [this] { log("HandleRewardBasedVideoLeftApplication event received"); });

  RequestInterstitial();
}

void AdsManager::onDestroy() {
  // The shared rewarded video outlives the scene; the interstitial and banners do not need
  // this, since their handlers die with the objects this component holds.
  if (rewardBasedVideo)
    for (auto& unsubscribe : unsubscribes_) unsubscribe();
  unsubscribes_.clear();
  // With the pointer cleared, a later show or request of the rewarded video does nothing but log
  // at most.
  rewardBasedVideo = nullptr;
  // A slot is null until its first show, hence the check before destroying it.
  for (auto* banner : {&bannerView, &bannerViewtwo, &bannerViewrectangle})
    if (*banner) (*banner)->destroy();
  if (interstitial) interstitial->destroy();
}

// Called on a newly created ad before its load, so that the loaded or failed event finds its
// handler in place.
void AdsManager::subscribeAdHandlers(AdEvents& events, bool forInterstitial) {
  // Handlers capture a reference that reads empty once this component is gone.
  Ref<AdsManager> self = this;
  const std::string kind = forInterstitial ? "Interstitial" : "Ad";
  // Builds a handler for one fixed log line. The line is copied into the handler, because the
  // handler runs long after this call has returned.
  auto say = [self](std::string line) {
    return [self, line] {
      if (AdsManager* m = self.get()) m->log(line);
    };
  };
  events.loaded.subscribe(say("Handle" + kind + "Loaded event received"));
  const std::string failed = forInterstitial ? "HandleInterstitialFailedToLoad event received with message: "
                                             : "HandleFailedToReceiveAd event received with message: ";
  events.failedToLoad.subscribe([self, failed](const std::string& message) {
    if (AdsManager* m = self.get()) m->log(failed + message);
  });
  events.opening.subscribe(say("Handle" + kind + "Opened event received"));
  events.closed.subscribe(say("Handle" + kind + "Closed event received"));
  events.leftApplication.subscribe(say("Handle" + kind + "LeftApplication event received"));
}

// Replaces the held interstitial with a new one. The handlers sit on the ad object, so they have
// to be subscribed again for each replacement.
void AdsManager::RequestInterstitial() {
  BannerNetwork* network = bannerNetwork();
  if (!network) return;
  if (interstitial) interstitial->destroy();
  interstitial = network->createInterstitial(interstial_id);
  subscribeAdHandlers(interstitial->events, true);
  interstitial->load(CreateAdRequest());
}

void AdsManager::OnShowInterstitial() {
  if (interstitial && interstitial->isLoaded()) {
    log("Instantitial calling one");
    interstitial->show();
  } else {
    log("Instantitial calling");
  }
  // Loads into the same ad object whether or not it was just shown, so the handlers subscribed in
  // RequestInterstitial stay in place.
  if (interstitial) interstitial->load(CreateAdRequest());
}

void AdsManager::OnShowVideoNetworkRewardedVideo() {
  log("hjk");
  VideoNetwork* video = videoNetwork();
  if (!video || !video->isReady()) return;
  // One payment per video, however often the network reports its end, and none for a
  // component that is gone by then.
  auto reported = std::make_shared<bool>(false);
  Ref<AdsManager> self = this;
  // The callback holds the flag by shared pointer, so copies of the callback see the same value.
  // The first report settles the matter whatever its result: if it is not Finished, a later
  // Finished pays nothing.
  video->show(zoneId, [self, reported](ShowResult result) {
    if (*reported) return;
    *reported = true;
    if (AdsManager* m = self.get()) m->HandleShowResult(result);
  });
}

// Adds the reward to the stored balance, reading a missing key as 0: a balance of 150 becomes 350,
// and a first reward gives 200. Without a store the reward is dropped.
void AdsManager::HandleShowResult(ShowResult result) {
  if (result != ShowResult::Finished) return;
  Store* store = runtime().service<Store>();
  if (!store) return;
  store->setInt("Coins", store->getInt("Coins", 0) + kVideoReward);
}

void AdsManager::OnShowBannerNetworkRewardedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->isLoaded())
    rewardBasedVideo->show();
  else
    log("Reward based video ad is not ready yet");
}

// The start step requests only an interstitial; a rewarded video is requested here, and
// OnShowBannerNetworkRewardedVideo shows it once it has loaded.
void AdsManager::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->load(CreateAdRequest(), rewarded_id);
}

void AdsManager::OnShowVideoNetworkAd() { tryVideo(); }

// Each field is a slot for one banner. The old banner is destroyed before the new one is created,
// so repeated calls do not stack banners. The left and right rectangles share one slot, so showing
// one removes the other.
void AdsManager::showBanner(std::shared_ptr<BannerAd>& field, AdSize size, AdPosition position) {
  BannerNetwork* network = bannerNetwork();
  if (!network) return;
  if (field) field->destroy();
  field = network->createBanner(Banner_id, size, position);
  subscribeAdHandlers(field->events, false);
  field->load(CreateAdRequest());
}

void AdsManager::OnShowBannerTop() { showBanner(bannerView, AdSize::Banner, AdPosition::Top); }
void AdsManager::OnShowBannerbottom() { showBanner(bannerViewtwo, AdSize::Banner, AdPosition::Bottom); }
void AdsManager::OnShowBannerRectanagleLeft() {
  showBanner(bannerViewrectangle, AdSize::MediumRectangle, AdPosition::BottomLeft);
}
void AdsManager::OnShowBannerRectanagleRight() {
  showBanner(bannerViewrectangle, AdSize::MediumRectangle, AdPosition::BottomRight);
}

// Hiding keeps the banner object in its slot; the next show destroys it and loads a new one.
void AdsManager::Onbannerhidetop() {
  if (bannerView) bannerView->hide();
}
void AdsManager::Onbannerhidebottom() {
  if (bannerViewtwo) bannerViewtwo->hide();
}
void AdsManager::Onbannerrectanglehideleftright() {
  if (bannerViewrectangle) bannerViewrectangle->hide();
}

bool AdsManager::tryInterstitial() {
  if (!interstitial || !interstitial->isLoaded()) return false;
  interstitial->show();
  return true;
}

// Shows a video without a zone or a result callback, so videos started this way pay no coins.
bool AdsManager::tryVideo() {
  VideoNetwork* video = videoNetwork();
  if (!video || !video->isReady()) return false;
  video->show();
  return true;
}

// The || stops at the first try that shows something, so a placement shows at most one ad.
// Failing, loading and quitting prefer the interstitial, while completing and pausing prefer the
// video.
void AdsManager::OnlevelFail() { tryInterstitial() || tryVideo(); }
void AdsManager::Onloadinggame() { tryInterstitial() || tryVideo(); }
void AdsManager::Onlevelquit() { tryInterstitial() || tryVideo(); }
void AdsManager::Onlevelcomplete() { tryVideo() || tryInterstitial(); }
void AdsManager::Onlevelpause() { tryVideo() || tryInterstitial(); }
// The splash has no fallback: if no interstitial is loaded, nothing is shown.
void AdsManager::Onloadingsplash() { tryInterstitial(); }

}  // namespace tf
