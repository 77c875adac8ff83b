/*
 * Runs the house banners, interstitials and rewarded video on one Shared state, which the network
 * and its ad objects hold jointly. A load is recorded and queued there; tick later answers it, and
 * the ad then fires loaded or failedToLoad. Banners draw themselves on a fill, whereas the two
 * full-screen formats wait for show, which opens the one HouseScreen they share and fires closed
 * when it ends. Without regular calls to tick no load is answered and no video runs on.
 */
#include "platform/ads/HouseBannerNetwork.h"

#include "platform/core/Runtime.h"

namespace tf {

// Member order matters: loads is built from settings, and screen keeps a reference to settings,
// which therefore has to stay at this address.
struct HouseBannerNetwork::Shared {
  Runtime& runtime;
  HouseAdSettings settings;
  FullScreenGate& gate;
  HouseLoads loads;
  HouseScreen screen;
  std::vector<AdRequest> requests;
  size_t nextPromo = 0;

  Shared(Runtime& rt, HouseAdSettings s, FullScreenGate& g)
      : runtime(rt),
        settings(std::move(s)),
        gate(g),
        loads(settings.loadLatency, settings.fillRate, settings.seed),
        screen(rt, settings, g) {}
  double now() const { return runtime.time().unscaledTime; }
  HousePromo promo() {
    if (settings.promos.empty()) return {};
    // One rotation serves all formats: with three promos the picks run 0, 1, 2, 0.
    return settings.promos[nextPromo++ % settings.promos.size()];
  }
  void request(const AdRequest& r, HouseLoads::Answer answer) {
    requests.push_back(r);
    loads.request(now(), std::move(answer));
  }
};

namespace {

constexpr const char* kNoFill = "No fill";

// Has to be owned by a shared_ptr, as createBanner arranges, because load calls shared_from_this.
class HouseBanner : public BannerAd, public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(std::shared_ptr<HouseBannerNetwork::Shared> net, AdSize size, AdPosition position)
      : net_(std::move(net)), size_(size), position_(position) {}
  ~HouseBanner() override { removeStrip(); }
  void load(const AdRequest& request) override {
    if (destroyed_) return;
    // Weak, so a queued load doesn't keep a dropped banner alive; its answer is then ignored.
    std::weak_ptr<HouseBanner> self = shared_from_this();
    net_->request(request, [self](bool filled) {
      auto banner = self.lock();
      if (!banner || banner->destroyed_) return;
      if (!filled) {
        banner->events.failedToLoad.fire(kNoFill);
        return;
      }
      // A repeated load replaces the strip instead of stacking a second one on it.
      banner->removeStrip();
      banner->strip_ = drawBanner(banner->net_->runtime, banner->net_->settings, banner->net_->promo(), banner->size_,
                                  banner->position_);
      // A hide() that came before the fill still counts: the strip is drawn inactive, and loaded
      // fires all the same.
      if (Object* strip = banner->strip_.get()) strip->setActive(!banner->hidden_);
      banner->events.loaded.fire();
    });
  }
  void hide() override {
    hidden_ = true;
    if (Object* strip = strip_.get()) strip->setActive(false);
  }
  void destroy() override {
    destroyed_ = true;
    removeStrip();
  }

 private:
  void removeStrip() {
    if (Object* strip = strip_.get()) strip->scene().destroy(*strip);
    strip_ = ObjectRef();
  }
  std::shared_ptr<HouseBannerNetwork::Shared> net_;
  AdSize size_;
  AdPosition position_;
  ObjectRef strip_;
  bool hidden_ = false;
  bool destroyed_ = false;
};

class HouseInterstitial : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitial> {
 public:
  explicit HouseInterstitial(std::shared_ptr<HouseBannerNetwork::Shared> net) : net_(std::move(net)) {}
  void load(const AdRequest& request) override {
    if (destroyed_) return;
    std::weak_ptr<HouseInterstitial> self = shared_from_this();
    net_->request(request, [self](bool filled) {
      auto ad = self.lock();
      if (!ad || ad->destroyed_) return;
      if (!filled) {
        ad->events.failedToLoad.fire(kNoFill);
        return;
      }
      ad->filled_ = true;
      ad->events.loaded.fire();
    });
  }
  // Capped, an interstitial that has filled still says no.
  bool isLoaded() const override {
    // Checked afresh on each call, so the answer can turn from no to yes as the caps run out,
    // without another load.
    return filled_ && !destroyed_ && !net_->screen.isOpen() && net_->gate.interstitialAllowed(net_->now());
  }
  void show() override {
    if (!isLoaded()) return;
    std::weak_ptr<HouseInterstitial> self = shared_from_this();
    if (!net_->screen.open(HouseScreen::Kind::Interstitial, net_->promo(), [self](ShowResult) {
          if (auto ad = self.lock()) ad->events.closed.fire();
        }))
      return;
    // One fill pays for one showing; the next needs a new load.
    filled_ = false;
    events.opening.fire();
  }
  void destroy() override {
    destroyed_ = true;
    filled_ = false;
  }

 private:
  std::shared_ptr<HouseBannerNetwork::Shared> net_;
  bool filled_ = false;
  bool destroyed_ = false;
};

// Its callbacks capture this directly, so the object has to live as long as the network ticks; the
// network owns it in rewarded_.
class HouseRewardedVideo : public RewardedVideoAd {
 public:
  explicit HouseRewardedVideo(std::shared_ptr<HouseBannerNetwork::Shared> net) : net_(std::move(net)) {}
  void load(const AdRequest& request, const std::string&) override {
    net_->request(request, [this](bool filled) {
      if (!filled) {
        failedToLoad.fire(kNoFill);
        return;
      }
      filled_ = true;
      loaded.fire();
    });
  }
  bool isLoaded() const override {
    return filled_ && !net_->screen.isOpen() && net_->gate.fullScreenAllowed(net_->now());
  }
  void show() override {
    if (!isLoaded()) return;
    if (!net_->screen.open(HouseScreen::Kind::Video, net_->promo(), [this](ShowResult result) {
          // rewarded comes before closed, and only for a video watched to its end; a skipped or
          // failed one reports closed alone.
          if (result == ShowResult::Finished)
            rewarded.fire(AdReward{net_->settings.rewardType, net_->settings.rewardAmount});
          closed.fire();
        }))
      return;
    filled_ = false;
    opening.fire();
    started.fire();
  }

 private:
  std::shared_ptr<HouseBannerNetwork::Shared> net_;
  bool filled_ = false;
};

}  // namespace

// loads_ and requests_ are references into Shared, so shared_ must be set first, as its place in
// the class ensures.
HouseBannerNetwork::HouseBannerNetwork(Runtime& runtime, HouseAdSettings settings, FullScreenGate& gate)
    : shared_(std::make_shared<Shared>(runtime, std::move(settings), gate)),
      loads_(shared_->loads),
      requests_(shared_->requests),
      rewarded_(std::make_unique<HouseRewardedVideo>(shared_)) {}

HouseBannerNetwork::~HouseBannerNetwork() = default;

void HouseBannerNetwork::initialize(const std::string& appId) {
  appId_ = appId;
  ++initializations_;
}

std::shared_ptr<BannerAd> HouseBannerNetwork::createBanner(const std::string& unitId, AdSize size, AdPosition position) {
  createdUnits_.push_back(unitId);
  return std::make_shared<HouseBanner>(shared_, size, position);
}

std::shared_ptr<InterstitialAd> HouseBannerNetwork::createInterstitial(const std::string& unitId) {
  createdUnits_.push_back(unitId);
  return std::make_shared<HouseInterstitial>(shared_);
}

RewardedVideoAd& HouseBannerNetwork::rewardedVideo() { return *rewarded_; }

std::string HouseBannerNetwork::testUnitId(AdFormat format) const {
  return format == AdFormat::Banner ? "house-test/banner" : "house-test/interstitial";
}

void HouseBannerNetwork::tick() {
  // Loads come first, so a load requested from a closed handler that the screen's tick sets off
  // waits for a later tick, even with zero latency.
  shared_->loads.tick(shared_->now());
  shared_->screen.tick();
}

}  // namespace tf
