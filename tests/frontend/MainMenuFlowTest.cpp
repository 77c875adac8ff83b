// The main menu's state machine: which panels each state shows, where back leads, the
// back key's double press, the first run and the later ones, and the ways out.
#include <set>

#include "platform/core/Json.h"
#include "platform/app/WebPage.h"
#include "platform/render/Camera.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

using Shop = StandInShop::SelectedState;

// The states are set directly on the menu in the table tests, so showAll() gives UpdateUi() a
// known starting picture that owes nothing to the previous row.
struct MainMenuFlowTest : MenuFixture {
  void showAll(bool on) {
    for (auto& [name, p] : panels) p->setActive(on);
  }
};

TEST_F(MainMenuFlowTest, UpdateUiShowsAndHidesThePanelsOfEachState) {
  struct Case {
    State state;
    PreviousState from;
    // A panel named in neither set must be left exactly as it was. That is a check of its own, not
    // a gap in the table.
    std::set<std::string> shows, hides;
    int clicks;
  } cases[] = {
      {State::DailyReward, PreviousState::Mainmenu, {"DailyRewardPannel"}, {"MainMenuPannel"}, 1},
      {State::MainMenu, PreviousState::Mainmenu, {"MainMenuPannel", "PannelBack"},
       {"SplashPannel", "DailyRewardPannel", "StorePannel", "AddCashPannel", "LeaderBoardPannel", "GiftsPannel",
        "SettingPannel", "ExitPannel", "LoadingPannel", "PlayerProfilePannel", "AvatarSelectionPannel",
        "PlayerSelectionPannel"},
       0},
      {State::AddCash, PreviousState::Mainmenu, {"StorePannel"}, {"MainMenuPannel"}, 1},
      {State::AddCash, PreviousState::PlayerSelection, {"StorePannel"}, {"PlayerSelectionPannel"}, 1},
      {State::AddCash, PreviousState::BikeSelection, {"StorePannel"}, {}, 1},
      {State::Store, PreviousState::Mainmenu, {"StorePannel"}, {"MainMenuPannel"}, 1},
      {State::Settings, PreviousState::Mainmenu, {"SettingPannel"}, {"MainMenuPannel"}, 1},
      {State::LeaderBoard, PreviousState::Mainmenu, {"LeaderBoardPannel"}, {"MainMenuPannel"}, 1},
      {State::Gifts, PreviousState::Mainmenu, {"StorePannel"}, {"MainMenuPannel"}, 1},
      {State::Exit, PreviousState::Mainmenu, {"ExitPannel"}, {"MainMenuPannel"}, 1},
      {State::Loading, PreviousState::Mainmenu, {"LoadingPannel"}, {}, 0},
      {State::PlayerProfile, PreviousState::Mainmenu, {"PlayerProfilePannel"}, {"MainMenuPannel"}, 1},
      {State::AvatarSelection, PreviousState::Mainmenu, {"AvatarSelectionPannel"}, {"SplashPannel"}, 0},
      {State::PlayerSelection, PreviousState::Mainmenu, {"PlayerSelectionPannel"}, {"MainMenuPannel", "PannelBack"}, 1},
      {State::BikeSelection, PreviousState::Mainmenu, {}, {}, 0},
  };
  launchAgain();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumNames<State>::names()[static_cast<size_t>(c.state)] + " from " + EnumNames<PreviousState>::names()[static_cast<size_t>(c.from)]);
    menu->state = c.state;
    menu->previousState = c.from;
    // Starting once with all panels on and once with all off tells "switched" from "left alone".
    // For AddCash from BikeSelection, MainMenuPannel is in neither set, so it must stay on in the
    // first pass and off in the second.
    for (bool before : {true, false}) {
      showAll(before);
      // Forgetting here makes the click count that of this one UpdateUi() call.
      heard->forget();
      menu->UpdateUi();
      for (auto& [name, p] : panels) {
        const bool expected = c.shows.count(name) ? true : c.hides.count(name) ? false : before;
        EXPECT_EQ(p->activeSelf(), expected) << name << (before ? ", all shown before" : ", all hidden before");
      }
      EXPECT_EQ(clicks(), c.clicks);
      EXPECT_EQ(backs(), 0);
    }
  }
  EXPECT_EQ(events->count(event("Play ")), 2);  // the coin shop opened from the garage, twice
}

TEST_F(MainMenuFlowTest, BackLeadsWhereItsTableSays) {
  struct Case {
    State from;
    // A row that writes {} here does not get this default: empty braces give the enum its zero
    // value. For the shop state below, zero is PlayerSelection, the same as its default.
    PreviousState opened = PreviousState::Mainmenu;
    Shop shopState = Shop::PlayerSelection;
    // State has no default, so a row has to spell out the two fields before it, if only as {}.
    State to;
    const char* event = nullptr;
    // Null where the row makes no claim about a panel, as when Back leaves the state unchanged or
    // leads to BikeSelection.
    const char* nowShown = nullptr;
  } cases[] = {
      {State::Splash, {}, {}, State::MainMenu},
      {State::DailyReward, {}, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::Store, {}, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::LeaderBoard, {}, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::Gifts, {}, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::PlayerProfile, {}, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::MainMenu, {}, {}, State::Exit, nullptr, "ExitPannel"},
      {State::AddCash, PreviousState::Mainmenu, {}, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::AddCash, PreviousState::PlayerSelection, {}, State::PlayerSelection, nullptr, "PlayerSelectionPannel"},
      {State::AddCash, PreviousState::BikeSelection, {}, State::BikeSelection},
      {State::Settings, {}, {}, State::MainMenu, "Setting", "MainMenuPannel"},
      {State::Exit, {}, {}, State::MainMenu, "Exit_No", "MainMenuPannel"},
      {State::Loading, {}, {}, State::Loading},
      {State::AvatarSelection, {}, {}, State::AvatarSelection},
      {State::BikeSelection, {}, {}, State::BikeSelection},
      {State::PlayerSelection, {}, Shop::PlayerSelection, State::MainMenu, nullptr, "MainMenuPannel"},
      {State::PlayerSelection, {}, Shop::Gloves, State::PlayerSelection, nullptr, "PlayerSelectionPannel"},
      {State::PlayerSelection, {}, Shop::FullDress, State::PlayerSelection, nullptr, "PlayerSelectionPannel"},
      {State::PlayerSelection, {}, Shop::VehicleSelection, State::PlayerSelection},
  };
  launchAgain();
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumNames<State>::names()[static_cast<size_t>(c.from)] + " shop " + EnumNames<Shop>::names()[static_cast<size_t>(c.shopState)]);
    menu->state = c.from;
    menu->previousState = c.opened;
    shop->State = c.shopState;
    // With all panels off beforehand, a panel found on afterwards was switched on by Back().
    for (auto& [name, p] : panels) p->setActive(false);
    // The whole event list is compared below, so anything sent by earlier rows or by the launch
    // has to go first.
    events->events.clear();
    heard->forget();
    menu->Back();
    EXPECT_EQ(menu->state, c.to);
    EXPECT_EQ(backs(), 1);
    // An empty list is an expectation too: rows without an event require that Back() sends nothing
    // at all.
    const std::vector<std::string> sent = c.event ? std::vector<std::string>{event(c.event)} : std::vector<std::string>{};
    EXPECT_EQ(events->events, sent);
    if (c.nowShown) {
      EXPECT_TRUE(shown(c.nowShown));
    }
    // The panels began hidden, so this shows that Back() does not bring the shop up. Hiding an
    // open one is covered by TheCoinShopGoesBackToWhereItWasOpened.
    if (c.from == State::AddCash) {
      EXPECT_FALSE(shown("StorePannel"));
    }
  }
}

TEST_F(MainMenuFlowTest, TheBackKeyQuitsOnlyOnASecondPressWithinThreeSeconds) {
  struct Case {
    const char* what;
    // Measured from release to release, because pressBack() spends one frame on the press and one
    // on the release.
    float secondPressAfter;  // seconds; 0 for a single press
    bool quits;
  } cases[] = {
      // Quitting cannot be taken back within a run, so the case that quits comes last.
      {"a single press right after launch", 0, false},
      {"two presses 3.0 s apart", 3.0f, false},
      {"two presses 2.9 s apart", 2.9f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    launchAgain();
    pressBack();
    EXPECT_FALSE(rt.quitRequested());
    EXPECT_EQ(toastCount(), 1);
    if (c.secondPressAfter > 0) {
      // For 3.0 s this waits 178 frames and pressBack() adds 2, making 180 frames at 60 per
      // second. For 2.9 s it is 172 + 2 = 174. The 3.0 s row fixes the limit as exclusive.
      simulate(c.secondPressAfter - 2 * kFrame);  // the second release lands exactly that long after the first
      ASSERT_EQ(toastCount(), 0) << "the first toast lasts two seconds";
      pressBack();
      // The first toast is gone by now, so this counts what the second press did: a late press
      // starts over with a new toast, a timely one quits without any.
      EXPECT_EQ(toastCount(), c.quits ? 0 : 1);
    }
    EXPECT_EQ(rt.quitRequested(), c.quits);
    EXPECT_EQ(events->count(event("Exit_Yes")), 0) << "leaving by the back key sends no event";
  }
}

TEST_F(MainMenuFlowTest, TheBackKeyElsewhereIsTheBackButton) {
  launchAgain();
  menu->SelectSetting();
  pressBack();
  EXPECT_EQ(menu->state, State::MainMenu);
  EXPECT_TRUE(logged("Back"));
  EXPECT_EQ(events->count(event("Setting")), 1);
  // The toast belongs to the double press on the main menu; on another panel the key must not
  // start that count.
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(MainMenuFlowTest, AvatarArrowsWrapAtBothEnds) {
  struct Case {
    int from;
    bool next;
    int to;
  } cases[] = {{4, true, 0}, {0, false, 4}, {2, true, 3}, {3, false, 2}};
  launchAgain();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.next ? " next" : " previous"));
    // Sets the counter that the arrows step from, so each row is independent of the one before.
    menu->SelectAvatar(c.from);
    c.next ? menu->NextAvatar() : menu->PreviousAvatar();
    EXPECT_EQ(menu->avatarCount(), c.to);
    EXPECT_EQ(store->getInt("AvatarCount"), c.to);
    EXPECT_EQ(menu->SelectAvataerImages->sprite, large[static_cast<size_t>(c.to)]);
    EXPECT_EQ(menu->DeafultAvatarImage->sprite, small[static_cast<size_t>(c.to)]);
  }
  // Picking one directly changes the profile picture only.
  menu->SelectAvatar(1);
  EXPECT_EQ(store->getInt("AvatarCount"), 1);
  EXPECT_EQ(menu->DeafultAvatarImage->sprite, small[1]);
  // large[2] is what the last table row left, stepping back from 3 to 2. Changing the order of the
  // rows changes this number.
  EXPECT_EQ(menu->SelectAvataerImages->sprite, large[2]);
}

TEST_F(MainMenuFlowTest, FirstRunGoesFromSplashToAvatarsToNameToMenuToDailyReward) {
  build();
  frames(1);
  // shownPanels() walks a map, so the names come in alphabetical order, not in the order the
  // panels were made.
  EXPECT_EQ(shownPanels(), (std::vector<std::string>{"PannelBack", "SplashPannel"}));
  // The splash is bracketed around three seconds: after 1 + 174 frames (about 2.92 s) it still
  // holds, and 9 frames later (about 3.07 s) it has given way to the avatars.
  simulate(2.9f);
  EXPECT_FALSE(shown("AvatarSelectionPannel"));
  simulate(0.15f);
  EXPECT_TRUE(shown("AvatarSelectionPannel"));
  EXPECT_FALSE(shown("SplashPannel"));

  // An empty name is refused with a two-second toast; nothing is stored.
  menu->SelectPlayerName();
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(toast()->transform().find("Panel/Text")->object().getComponent<ui::Text>()->text,
            "Input Field is Empty Please Write Your Name First");
  EXPECT_FALSE(store->hasKey("PlayerName"));
  EXPECT_EQ(menu->state, State::AvatarSelection);
  simulate(1.9f);
  EXPECT_NE(toast(), nullptr);
  simulate(0.2f);
  EXPECT_EQ(toast(), nullptr);

  menu->EnterPlayerName->setText("  ");  // spaces are a name
  menu->SelectPlayerName();
  EXPECT_EQ(store->getString("PlayerName"), "  ");
  EXPECT_EQ(menu->PlayerName->text, "  ");
  // This key marks the first run as done. launchAgain() writes the same value to skip the splash.
  EXPECT_EQ(store->getInt("Splash"), 1);
  EXPECT_TRUE(shown("MainMenuPannel"));
  EXPECT_FALSE(shown("AvatarSelectionPannel"));
  // The daily reward must wait about a second after the menu: absent at 0.9 s, present at 1.1 s.
  simulate(0.9f);
  EXPECT_FALSE(shown("DailyRewardPannel"));
  simulate(0.2f);
  EXPECT_TRUE(shown("DailyRewardPannel"));
  EXPECT_EQ(menu->state, State::DailyReward);
}

TEST_F(MainMenuFlowTest, ALaterLaunchShowsTheMenuOnTheNextFrame) {
  // The saved values go in before build(), since the menu picks them up while it starts.
  store->setInt("Splash", 1);
  store->setInt("Coins", 250);
  store->setInt("AvatarCount", 3);
  store->setString("PlayerName", "Zed");
  build();
  frames(1);
  EXPECT_FALSE(shown("MainMenuPannel"));
  EXPECT_FALSE(shown("SplashPannel"));
  frames(1);
  EXPECT_TRUE(shown("MainMenuPannel"));
  EXPECT_EQ(menu->TotalCoinsText->text, "250");
  EXPECT_EQ(menu->PlayerName->text, "Zed");
  EXPECT_EQ(menu->DeafultAvatarImage->sprite, small[3]);
  EXPECT_EQ(menu->avatarCount(), 0) << "the chooser's counter starts at 0 every run";
  // Five seconds outlast both the three-second splash and the one-second wait for the daily reward
  // of a first run, so neither is merely late.
  simulate(5);
  EXPECT_FALSE(shown("SplashPannel"));
  EXPECT_FALSE(shown("DailyRewardPannel"));
}

TEST_F(MainMenuFlowTest, TheProfileSliderTogglesByTheSharedCounter) {
  launchAgain();
  Object& drawer = object("Drawer");
  auto* slider = drawer.addComponent<Animator>();
  slider->controller = rt.assets().load<AnimatorController>("templates/menu/animators/Drawer.json");
  const Json path = "/Drawer";
  // Called by name with a JSON argument, the path of the object to slide, rather than as a C++
  // method.
  menu->classInfo()->operation("SelectProfile")->call(*menu, &path);
  EXPECT_EQ(slider->getInteger("SliderOut"), 1);
  // The slider has no flag of its own: it uses the counter of the avatar chooser, going 0, 1, 0,
  // and SliderOut follows it. A change to either feature can therefore affect the other.
  EXPECT_EQ(menu->avatarCount(), 1);
  menu->classInfo()->operation("SelectProfile")->call(*menu, &path);
  EXPECT_EQ(slider->getInteger("SliderOut"), 0);
  EXPECT_EQ(menu->avatarCount(), 0);
  EXPECT_EQ(store->getInt("AvatarCount"), 0);
  EXPECT_TRUE(shown("MainMenuPannel"));
}

TEST_F(MainMenuFlowTest, TheCoinShopGoesBackToWhereItWasOpened) {
  launchAgain();
  menu->SelectAddCash();
  EXPECT_TRUE(shown("StorePannel"));
  EXPECT_FALSE(shown("MainMenuPannel"));
  menu->Back();
  EXPECT_EQ(menu->state, State::MainMenu);
  EXPECT_TRUE(shown("MainMenuPannel"));
  EXPECT_FALSE(shown("StorePannel"));

  menu->SelectPlayerSelection();
  // Opening the shop has just filled this list; clearing it leaves what the trip to the coin shop
  // and back adds.
  shop->calls.clear();
  menu->SelectAddCash();
  // Here the menu's own calls record where the coin shop was opened, while the table tests write
  // previousState by hand.
  EXPECT_EQ(menu->previousState, PreviousState::PlayerSelection);
  EXPECT_FALSE(shown("PlayerSelectionPannel"));
  menu->Back();
  EXPECT_EQ(menu->state, State::PlayerSelection);
  EXPECT_TRUE(shown("PlayerSelectionPannel"));
  EXPECT_FALSE(shown("StorePannel"));
  // Coming back sets the outfit shop up again, and in this order: the ledger is fetched before the
  // shop redraws.
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"GetLedger", "UpdateUi PlayerSelection"}));
}

TEST_F(MainMenuFlowTest, OpeningTheOutfitShopSetsItUpAndBackLeavesIt) {
  launchAgain();
  // Starts from a leftover category to show that opening the shop resets it to the player view.
  shop->State = Shop::Boots;
  menu->SelectPlayerSelection();
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"GetLedger", "UpdateUi PlayerSelection"}));
  EXPECT_EQ(shop->State, Shop::PlayerSelection);
  EXPECT_FALSE(shown("PannelBack"));
  // Index 1 is the shop's track and 0 the menu's, by their order in the fixture's backgroundMusic.
  EXPECT_EQ(sound->currentTrack(), 1);
  // The camera is compared after 1.6 s, by when it must have reached its pose and field of view.
  simulate(1.6f);
  const ShopCameraAngles& pose = shop->_CameraAngle;
  EXPECT_NEAR(glm::distance(shopCamera->transform().position(), pose.PlayerCameraAngle), 0, 1e-3);
  EXPECT_NEAR(shopCamera->getComponent<Camera>()->fieldOfView, pose.Player_FOV, 1e-3);

  // Back from a category returns to the shop's player view; from there to the menu.
  shop->State = Shop::Jackets;
  // Puts the rider in the category pose, so finding "Idle" afterwards shows that Back() changed
  // the animation.
  character->play("IdleOne");
  menu->Back();
  EXPECT_EQ(menu->state, State::PlayerSelection);
  EXPECT_EQ(character->currentStateName(), "Idle");
  EXPECT_TRUE(logged("State latestController"));
  EXPECT_TRUE(logged("State name3"));
  menu->Back();
  EXPECT_EQ(menu->state, State::MainMenu);
  EXPECT_EQ(sound->currentTrack(), 0);
  EXPECT_TRUE(shown("PannelBack"));
  EXPECT_FALSE(shown("PlayerSelectionPannel"));
}

TEST_F(MainMenuFlowTest, ClaimingADayPaysItFromTheBalanceInTheStoreAtThatMoment) {
  launchAgain();
  menu->SelectDailyReward();
  // Written behind the menu's back: 500 + 100 = 600 comes out right only if the claim reads the
  // store again. A balance remembered from launch would lose the 500.
  store->setInt("Coins", 500);  // paid in elsewhere since the menu last read the balance
  calendar->Claim();
  EXPECT_EQ(store->getInt("Coins"), 600);
  EXPECT_TRUE(logged("Claim600"));
  EXPECT_TRUE(menu->RewardPannel->activeSelf());
  EXPECT_EQ(menu->RewardText->text, "You got 100 Coins!");
  // The picture that the fixture gave to the first day's prize.
  EXPECT_EQ(menu->RewardImage->sprite, small[1]);
  EXPECT_EQ(menu->TotalCoinsText->text, "600");
  EXPECT_EQ(clicks(), 1 + 0);  // the panel's click; the claim's own sound is the button's wiring

  // Collecting closes it; the next visit starts without it.
  menu->Back();
  menu->SelectDailyReward();
  EXPECT_FALSE(menu->RewardPannel->activeSelf());
}

TEST_F(MainMenuFlowTest, TheSeventhDayPaysDiamondsAndAnEmptyPrizeNamesItsUnit) {
  launchAgain();
  store->setInt("Coins", 40);
  store->setInt("Diamonds", 2);
  // Prizes are indexed from 0, so 6 is the seventh day: 2 + 5 = 7 diamonds, with the coins
  // untouched.
  menu->OnClaimPrize(6);
  EXPECT_EQ(store->getInt("Diamonds"), 7);
  EXPECT_EQ(store->getInt("Coins"), 40);
  EXPECT_EQ(menu->RewardText->text, "You got 5 Diamonds!");
  EXPECT_EQ(menu->RewardImage->sprite, small[2]);
  // With an amount of 0 the text names the prize alone instead of reading "0 Mystery Box".
  calendar->prizes[2] = {"Mystery Box", 0, {}};
  menu->OnClaimPrize(2);
  EXPECT_EQ(menu->RewardText->text, "You got Mystery Box!");
  menu->OnClaimPrize(9);  // outside the week: the panel shows, nothing is paid
  EXPECT_EQ(store->getInt("Coins"), 40);
}

TEST_F(MainMenuFlowTest, LoadingShowsAnInterstitialThenLoadsTheGarage) {
  launchAgain();
  // Set by hand because UpdateUi() is what starts the timed sequence; the times below count from
  // that call.
  menu->state = State::Loading;
  menu->UpdateUi();
  EXPECT_TRUE(shown("LoadingPannel"));
  simulate(0.4f);
  EXPECT_FALSE(logged("Instantitial calling"));
  simulate(0.2f);
  EXPECT_TRUE(logged("Instantitial calling"));
  // That makes 0.6 + 4.8 = 5.4 s without a load. The garage must follow by 5.6 s, about five
  // seconds after the interstitial's call, which came between 0.4 and 0.6 s.
  simulate(4.8f);
  EXPECT_TRUE(scenes->loaded.empty());
  simulate(0.2f);
  EXPECT_EQ(scenes->loaded, std::vector<std::string>{"BikeGarage"});
}

TEST_F(MainMenuFlowTest, TheWebPagesAreNamedInTheSettingsAndNotOpenedHeadless) {
  auto pages = std::make_unique<WebPages>();
  pages->addresses = {{"privacyPolicy", "https://example.com/privacy"},
                      {"moreApps", "https://example.com/apps"},
                      {"rateUs", "https://example.com/rate"}};
  // Ownership passes to the runtime, so the addresses have to be filled in before this.
  rt.provide(std::move(pages));
  launchAgain();
  struct Case {
    void (MainMenuManager::*op)();
    const char* line;
  } cases[] = {
      {&MainMenuManager::SelectPrivacyPolicy, "Web page privacyPolicy: https://example.com/privacy (not opened"},
      {&MainMenuManager::SelectMoreApps, "Web page moreApps: https://example.com/apps (not opened"},
      {&MainMenuManager::SelectRateUs, "Web page rateUs: https://example.com/rate (not opened"},
  };
  for (const Case& c : cases) {
    (menu->*c.op)();
    EXPECT_TRUE(logged(c.line)) << c.line;
  }
  // The three operations together send this event three times. The trailing space is part of the
  // name, giving "level_started_More _".
  EXPECT_EQ(events->count(event("More ")), 3);
}

TEST_F(MainMenuFlowTest, QuitConfirmedSendsItsEventAndEndsTheLoop) {
  launchAgain();
  menu->SelectExit();
  EXPECT_TRUE(shown("ExitPannel"));
  menu->QuitGame();
  EXPECT_TRUE(rt.quitRequested());
  // Leaving through the exit panel sends the event that the double press of the back key leaves
  // out.
  EXPECT_EQ(events->count(event("Exit_Yes")), 1);
}

TEST_F(MainMenuFlowTest, PressHidesEveryNewBadgeAndShareAndVideoDoNothing) {
  launchAgain();
  // Taken before Press(), so the comparison at the end also shows that hiding the badges leaves
  // the panels alone.
  const std::vector<std::string> before = shownPanels();
  menu->Press();
  for (const ObjectRef& o : menu->newButtons) EXPECT_FALSE(o->activeSelf());
  // Leaves any sound made by Press() out of the count.
  heard->forget();
  menu->SelectShareLink();
  menu->SelectWatchVideo();
  EXPECT_EQ(shownPanels(), before);
  EXPECT_EQ(clicks() + backs(), 0);
}

}  // namespace
}  // namespace tf
