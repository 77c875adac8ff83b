// The placements over the house networks, scripted by their settings: fill on or off, a
// fixed latency, no caps unless a test asks for them.
#include <algorithm>

#include "platform/ads/AdSettings.h"
#include "platform/ads/FullScreenGate.h"
#include "platform/ads/HouseBannerNetwork.h"
#include "platform/ads/HouseVideoNetwork.h"
#include "platform/ads/Install.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/services/ServicesFixture.h"

namespace tf {
namespace {

// Seconds from a request to its fill. Tests simulate kLatency + 0.1f to get just past it.
constexpr float kLatency = 1.f;

// Settings go in through start(), so a test that needs other values changes them before calling
// it. The pointers stay null until then, and scene and ads are replaced by each further start().
struct AdsPlacementTest : ServicesFixture {
  AdSettings settings;
  Store* store = nullptr;
  Scene* scene = nullptr;
  AdsManager* ads = nullptr;

  AdsPlacementTest() {
    // The later waits are picked around these numbers: 2.1 s passes closeAfter, 2.5 s lies between
    // skipAfter and the video's end at 6 s, and 7 s or 8 s outlasts the whole video.
    settings.house.loadLatency = kLatency;
    settings.house.fillRate = 1;
    settings.house.closeAfter = 2;
    settings.house.videoSeconds = 6;
    settings.house.skipAfter = 2;
    settings.house.caps = AdCaps{0, 0, 0};
    settings.bannerUnit = "unit/banner";
    settings.interstitialUnit = "unit/interstitial";
  }
  // Installs the networks and starts a scene with an ad component (its first frame run).
  void start(const std::string& sceneName = "Level1") {
    installAds(rt, settings);
    std::filesystem::create_directories(dataDir);
    // One store for the whole test: a table of cases starts several scenes on it, and the
    // save file admits one open store at a time.
    if (!store) store = &rt.provide(Store::open(dataDir / "store.db", nullptr));
    scene = &rt.newScene(sceneName);
    ads = scene->createObject("AdsManager").addComponent<AdsManager>();
    // The first frame makes the manager's first interstitial request, so one load is already
    // pending when start() returns.
    rt.frame(kFrame);
  }
  // The static casts hold while the house networks are the installed services. A test that
  // provides another VideoNetwork must not call video() afterwards.
  HouseBannerNetwork& banner() { return static_cast<HouseBannerNetwork&>(*rt.service<BannerNetwork>()); }
  HouseVideoNetwork& video() { return static_cast<HouseVideoNetwork&>(*rt.service<VideoNetwork>()); }
  FullScreenGate& gate() { return *rt.service<FullScreenGate>(); }
  Object* shown(const std::string& name) {
    Object* o = rt.scene()->find(name);
    // An object marked for destruction can still be found by name; it counts as gone here.
    return o && !o->destroyPending() ? o : nullptr;
  }
  void press(const std::string& path) {
    Object* o = rt.scene()->find(path);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(o, nullptr) << path;
    // click() has to report success, so a button that refuses the press fails the test instead of
    // passing unnoticed.
    ASSERT_TRUE(o->getComponent<ui::Button>()->click()) << path;
    // The frame lets the effects of the click, such as the removal of a closed panel, take place.
    rt.frame(kFrame);
  }
  int coins() { return store->getInt("Coins", 0); }
};

TEST_F(AdsPlacementTest, InterstitialIsRequestedAtStartShownAtTheNextCallAndRequestedAgain) {
  start();
  EXPECT_EQ(banner().pendingLoads(), 1u);  // RequestInterstitial at the first frame
  size_t from = rt.log().lines().size();
  ads->OnShowInterstitial();  // before the fill: only a reload
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"Instantitial calling"});
  // The request from the first frame is still waiting, so the reload makes it two.
  EXPECT_EQ(banner().pendingLoads(), 2u);
  EXPECT_EQ(shown("HouseInterstitialAd"), nullptr);

  simulate(kLatency + 0.1f);
  from = rt.log().lines().size();
  ads->OnShowInterstitial();
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"Instantitial calling one", "HandleInterstitialOpened event received"}));
  EXPECT_NE(shown("HouseInterstitialAd"), nullptr);
  // Both earlier loads were filled during the wait, so the one pending load comes from this show.
  EXPECT_EQ(banner().pendingLoads(), 1u);  // the next one is on its way
  // The close button shows after its delay; closing removes the panel and reports it.
  EXPECT_FALSE(rt.scene()->find("HouseInterstitialAd/Backdrop/Close")->activeSelf());
  simulate(2.1f);
  from = rt.log().lines().size();
  press("HouseInterstitialAd/Backdrop/Close");
  EXPECT_EQ(shown("HouseInterstitialAd"), nullptr);
  const auto lines = linesSince(from);
  // Searched for among the lines, since the frame run by press() may log others around it.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "HandleInterstitialClosed event received"), lines.end());
}

TEST_F(AdsPlacementTest, WithoutFillEveryLoadFailsWithTheNetworksMessage) {
  // Set before start(), which hands the settings to the networks.
  settings.house.fillRate = 0;
  start();
  const size_t from = rt.log().lines().size();
  simulate(kLatency + 0.1f);
  // An exact match: the one request from the first frame fails once and logs nothing else.
  EXPECT_EQ(linesSince(from),
            std::vector<std::string>{"HandleInterstitialFailedToLoad event received with message: No fill"});
  ads->OnShowInterstitial();
  // With no ad to show the call takes the reload path, whose line lacks the "one" that a real show
  // adds.
  EXPECT_EQ(rt.log().lines().back(), "Instantitial calling");
}

TEST_F(AdsPlacementTest, OnlyAFinishedVideoOfTheVideoNetworkPaysAndOnlyOnce) {
  struct Case {
    const char* name;
    bool skip;
    int paid;
  };
  // Both cases run on the same store, so the coins of the first are still there in the second.
  // Payment is therefore measured as the difference from the count taken before each show.
  for (const Case& c : {Case{"watched", false, 200}, Case{"skipped", true, 0}}) {
    SCOPED_TRACE(c.name);
    start(c.name);
    simulate(kLatency + 0.1f);
    ASSERT_TRUE(video().isReady());
    const int before = coins();
    ads->OnShowVideoNetworkRewardedVideo();
    ASSERT_NE(shown("HouseVideoAd"), nullptr);
    // The countdown starts at the full videoSeconds.
    EXPECT_EQ(rt.scene()->find("HouseVideoAd/Backdrop/Countdown")->getComponent<ui::Text>()->text, "6");
    // At 2.5 s the skip button is available and the 6 s video still runs. The further 4 s bring
    // the watched case to 6.5 s, past its end.
    simulate(2.5f);
    if (c.skip) press("HouseVideoAd/Backdrop/Skip");
    simulate(4.f);
    EXPECT_EQ(shown("HouseVideoAd"), nullptr);
    EXPECT_EQ(coins() - before, c.paid);
    // A skipped result arriving after the video is over must neither pay nor take coins back.
    ads->HandleShowResult(ShowResult::Skipped);
    EXPECT_EQ(coins() - before, c.paid);
  }
  // The banner network's reward pays nothing.
  const int before = coins();
  // The rewarded video of the banner network is requested explicitly here and needs its own
  // latency before it can be shown.
  ads->RequestRewardBasedVideo();
  simulate(kLatency + 0.1f);
  ads->OnShowBannerNetworkRewardedVideo();
  simulate(7.f);
  EXPECT_EQ(coins(), before);
  // Last but one, because another line is logged after the reward. It proves that the reward was
  // reported although the coins did not change.
  EXPECT_EQ(rt.log().lines().end()[-2], "HandleRewardBasedVideoRewarded event received for 10 coins");
}

// A video network that reports the end of its video as often as it is told to.
struct RepeatingVideoNetwork : VideoNetwork {
  // Holds the manager's callback after the show so that the test decides when, and how often, the
  // video ends.
  std::function<void(ShowResult)> done;
  bool isInitialized() const override { return true; }
  void initialize(const std::string&, bool) override {}
  // Ready at once, so no latency has to pass before a show.
  bool isReady() const override { return true; }
  void show() override {}
  void show(const std::string&, std::function<void(ShowResult)> d) override { done = std::move(d); }
};

TEST_F(AdsPlacementTest, AVideoReportedFinishedTwicePaysOnce) {
  start();
  // Replaces the house video network after the manager has started. That works because the manager
  // looks the service up when it shows a video, as the callback received below proves.
  auto& network = static_cast<RepeatingVideoNetwork&>(
      rt.provide<VideoNetwork>(std::make_unique<RepeatingVideoNetwork>()));
  ads->OnShowVideoNetworkRewardedVideo();
  ASSERT_TRUE(network.done);
  // The first report pays and uses up the reward of this show; the second must add nothing.
  network.done(ShowResult::Finished);
  network.done(ShowResult::Finished);
  EXPECT_EQ(coins(), AdsManager::kVideoReward);
  ads->OnShowVideoNetworkRewardedVideo();  // the next video pays again
  network.done(ShowResult::Finished);
  EXPECT_EQ(coins(), 2 * AdsManager::kVideoReward);
}

TEST_F(AdsPlacementTest, AFailedVideoPaysNothing) {
  start();
  ads->OnShowVideoNetworkRewardedVideo();  // nothing ready yet: no show, no pay
  EXPECT_EQ(rt.log().lines().back(), "hjk");
  simulate(kLatency + 0.1f);
  ads->OnShowVideoNetworkRewardedVideo();
  // Unloading in the middle of the video means that no finished result may be paid.
  rt.unloadScene();  // the ad's panel goes with its scene
  // The new scene has no ad manager, so nothing in it could pay or clear the gate on the old one's
  // behalf.
  rt.newScene("After");
  rt.frame(kFrame);
  EXPECT_EQ(coins(), 0);
  // A gate left in the showing state by the lost panel would still report an ad on screen.
  EXPECT_FALSE(gate().showing());
}

TEST_F(AdsPlacementTest, TheRightRectangleReplacesTheLeft) {
  start();
  ads->OnShowBannerRectanagleLeft();
  // The left rectangle is filled and standing before the right one is asked for, so this covers
  // replacing a visible banner, not a pending request.
  simulate(kLatency + 0.1f);
  ads->OnShowBannerRectanagleRight();
  simulate(kLatency + 0.1f);
  // Counted over all canvases, because a lookup by name would return one banner and hide a second.
  // Those about to be destroyed are left out.
  const auto strips = rt.scene()->findAll<ui::Canvas>();
  std::vector<Object*> banners;
  for (auto* c : strips)
    if (c->object().name() == "HouseBanner" && !c->object().destroyPending()) banners.push_back(&c->object());
  ASSERT_EQ(banners.size(), 1u);
  auto* rect = rt.scene()->find("HouseBanner/Strip")->getComponent<ui::RectTransform>();
  // Anchor x = 1 is the right edge and y = 0 the bottom; the left rectangle would give x = 0.
  EXPECT_EQ(rect->anchorMin, Vec2(1, 0));
  EXPECT_EQ(rect->sizeDelta, Vec2(300, 250) * settings.house.bannerScale);
}

TEST_F(AdsPlacementTest, BannersStandAtTheirPositionsInTheirUnitsSizeAndHide) {
  struct Case {
    const char* show;
    const char* hide;
    Vec2 anchor;
    Vec2 units;
  };
  // Anchors are fractions of the parent: {0.5, 1} is top centre and {0, 0} bottom left. Both
  // rectangles share one hide operation.
  for (const Case& c : {Case{"OnShowBannerTop", "Onbannerhidetop", {0.5f, 1}, {320, 50}},
                        Case{"OnShowBannerbottom", "Onbannerhidebottom", {0.5f, 0}, {320, 50}},
                        Case{"OnShowBannerRectanagleLeft", "Onbannerrectanglehideleftright", {0, 0}, {300, 250}},
                        Case{"OnShowBannerRectanagleRight", "Onbannerrectanglehideleftright", {1, 0}, {300, 250}}}) {
    SCOPED_TRACE(c.show);
    start(c.show);
    size_t from = rt.log().lines().size();
    sendMessage(ads->object(), c.show);
    EXPECT_EQ(shown("HouseBanner"), nullptr) << "nothing before the fill";
    simulate(kLatency + 0.1f);
    const auto lines = linesSince(from);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "HandleAdLoaded event received"), lines.end());
    Object* strip = rt.scene()->find("HouseBanner/Strip");
    ASSERT_NE(strip, nullptr);
    auto* rect = strip->getComponent<ui::RectTransform>();
    EXPECT_EQ(rect->anchorMin, c.anchor);
    // Unit sizes are multiplied by bannerScale: a 320 by 50 unit at scale 2 would be 640 by 100.
    EXPECT_EQ(rect->sizeDelta, c.units * settings.house.bannerScale);
    sendMessage(ads->object(), c.hide);
    // Asked through the hierarchy, so it also holds when a parent of the strip is what gets
    // switched off.
    EXPECT_FALSE(strip->activeInHierarchy());
  }
}

TEST_F(AdsPlacementTest, FallbacksTryTheirFirstNetworkFirst) {
  struct Case {
    const char* op;
    const char* expected;
  };
  // Level complete and pause try the video first, the others the interstitial. The scene of each
  // case is named after its operation.
  for (const Case& c : {Case{"Onlevelcomplete", "HouseVideoAd"}, Case{"Onlevelpause", "HouseVideoAd"},
                        Case{"OnlevelFail", "HouseInterstitialAd"}, Case{"Onloadinggame", "HouseInterstitialAd"},
                        Case{"Onlevelquit", "HouseInterstitialAd"}, Case{"Onloadingsplash", "HouseInterstitialAd"}}) {
    SCOPED_TRACE(c.op);
    start(c.op);
    simulate(kLatency + 0.1f);
    // With the video ready as well as the interstitial, what appears shows the order of preference
    // and not a fallback.
    ASSERT_TRUE(video().isReady());
    const size_t pending = banner().pendingLoads();
    EXPECT_EQ(sendMessage(ads->object(), c.op), 1);
    EXPECT_NE(shown(c.expected), nullptr);
    EXPECT_EQ(shown(std::string(c.expected) == "HouseVideoAd" ? "HouseInterstitialAd" : "HouseVideoAd"), nullptr);
    // A reload here would mean that the interstitial had been tried and found missing.
    EXPECT_EQ(banner().pendingLoads(), pending);  // no reload
    // A video ends by itself within the 8 s. An interstitial waits for its close button, so it is
    // pressed to leave nothing open for the next case.
    simulate(8.f);
    if (shown("HouseInterstitialAd")) press("HouseInterstitialAd/Backdrop/Close");
  }
}

TEST_F(AdsPlacementTest, TestUnitsReplaceTheScenesIds) {
  for (bool test : {false, true}) {
    SCOPED_TRACE(test);
    installAds(rt, settings);
    rt.newScene("Menu");
    auto* m = rt.scene()->createObject("AdsManager").addComponent<AdsManager>();
    // The ids and the test switch must be set before the first frame, which already creates the
    // interstitial unit.
    m->Banner_id = "scene/banner";
    m->interstial_id = "scene/interstitial";
    m->test_ADs = test;
    rt.frame(kFrame);
    m->OnShowBannerTop();
    // Units are listed in order of creation: the interstitial from the first frame, then the
    // banner from OnShowBannerTop.
    EXPECT_EQ(banner().createdUnits().end()[-2], test ? banner().testUnitId(AdFormat::Interstitial) : "scene/interstitial");
    EXPECT_EQ(banner().createdUnits().back(), test ? banner().testUnitId(AdFormat::Banner) : "scene/banner");
  }
}

TEST_F(AdsPlacementTest, RequestsCarryTheGamesTargeting) {
  start();
  // The first request is the interstitial's, made during start().
  const AdRequest& r = banner().requests().at(0);
  EXPECT_EQ(r.testDevices, (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
  EXPECT_FALSE(r.childDirected);
  EXPECT_EQ(r.extras.at("color_bg"), "9B30FF");
  EXPECT_EQ(video().gameId(), "4815162");
  EXPECT_TRUE(video().testMode());
  EXPECT_TRUE(banner().pauseDuringAds());
}

TEST_F(AdsPlacementTest, RewardedHandlersOfADestroyedSceneNeverRun) {
  start("First");
  rt.newScene("Second");
  rt.scene()->createObject("AdsManager").addComponent<AdsManager>();
  rt.frame(kFrame);
  // One handler, not two: the first scene's manager has taken its own off the network, which
  // outlives the scenes.
  EXPECT_EQ(banner().rewardedVideo().loaded.size(), 1u);
  AdsManager::instance->RequestRewardBasedVideo();
  const size_t from = rt.log().lines().size();
  simulate(kLatency + 0.1f);
  const auto lines = linesSince(from);
  // A handler left over from the first scene would log the line a second time.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "HandleRewardBasedVideoLoaded event received"), 1);
}

// Each cap on its own, the others off; "allowed" is whether the interstitial shows.
TEST_F(AdsPlacementTest, EachCapHolds) {
  struct Case {
    const char* name;
    AdCaps caps;
    bool riding;
    float waitBeforeSecond;  // after the first ad closed
    bool firstShows, secondShows;
  };
  // In the caps the first number is the gap between ads, the second the quiet time after launch
  // and the third the back-to-back limit; 0 turns a cap off. With a gap of 90 s, a second ad after
  // 30 s is refused and one after 95 s is shown.
  for (const Case& c : {
           Case{"launch quiet", {0, 60, 0}, false, 0, false, false},
           Case{"interval", {90, 0, 0}, false, 30, true, false},
           Case{"interval over", {90, 0, 0}, false, 95, true, true},
           Case{"riding", {0, 0, 0}, true, 0, false, false},
           Case{"back to back", {0, 0, 30}, false, 1, true, false},
       }) {
    SCOPED_TRACE(c.name);
    settings.house.caps = c.caps;
    Runtime fresh{3};
    // Each case needs its own launch time and gate: a runtime of its own.
    fresh.log().setEcho(false);
    registerServices(fresh);
    installAds(fresh, settings);
    fresh.newScene("Level");
    auto* m = fresh.scene()->createObject("AdsManager").addComponent<AdsManager>();
    fresh.service<FullScreenGate>()->setRiding(c.riding);
    // Enough frames to outlast the 1 s latency: 90 are 1.5 s at 60 frames a second. A refusal is
    // then due to the cap and not to a missing ad. They are run by hand because simulate() drives
    // the fixture's runtime.
    for (int i = 0; i < 90; ++i) fresh.frame(kFrame);
    // Unlike shown(), this also counts a panel that is waiting to be destroyed, hence the extra
    // frame after the close click.
    auto opened = [&] { return fresh.scene()->find("HouseInterstitialAd") != nullptr; };
    m->OnShowInterstitial();
    EXPECT_EQ(opened(), c.firstShows);
    if (!c.firstShows) continue;
    // Past the 2 s closeAfter, so that the close button is there to be clicked.
    for (int i = 0; i < 150; ++i) fresh.frame(kFrame);
    fresh.scene()->find("HouseInterstitialAd/Backdrop/Close")->getComponent<ui::Button>()->click();
    fresh.frame(kFrame);
    fresh.frame(kFrame);
    const int frames = static_cast<int>(c.waitBeforeSecond / kFrame);
    for (int i = 0; i < frames; ++i) fresh.frame(kFrame);
    m->OnShowInterstitial();
    EXPECT_EQ(opened(), c.secondShows);
  }
}

}  // namespace
}  // namespace tf
