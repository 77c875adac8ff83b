/*
 * Runs the main menu as a state machine: a button or routine sets state and then calls UpdateUi,
 * which shows the panels of that state, plays its sounds and starts its timed routines. Back does
 * the reverse, choosing the state to return to, with previousState remembering where the cash
 * screen was opened from. The outfit shop keeps a state of its own, so going back from it first
 * asks the shop which view is open. On the main menu itself the Escape key asks for a second press
 * before quitting.
 */
#include "frontend/MainMenuManager.h"

#include "frontend/MenuKeys.h"
#include "frontend/OutfitShop.h"
#include "frontend/SoundManager.h"
#include "frontend/ToastMessage.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"

namespace tf {

namespace {

// Move, turn and zoom share this time so that the camera finishes all three together.
constexpr float kShopCameraSeconds = 1.5f;
constexpr double kDoubleTapSeconds = 3.0;
constexpr int kMenuTrack = 0;
constexpr int kShopTrack = 1;

void setShown(const ObjectRef& o, bool shown) {
  if (Object* obj = o.get()) obj->setActive(shown);
}

void playMusic(int track) {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusicTrack(track);
}

}  // namespace

// One operation is registered under a name that differs from its method: SelectProfile runs
// selectProfileAt.
void MainMenuManager::describe(ClassBuilder<MainMenuManager>& c) {
  c.TF_STATIC(instance)
      .TF_STATE(state)
      .TF_STATE(previousState)
      .TF_FIELD(_playerSelectionInterface)
      .TF_FIELD(TotalCoinsText)
      .TF_STATE(TotalCoins)
      .TF_FIELD(SplashPannel)
      .TF_FIELD(DailyRewardPannel)
      .TF_FIELD(MainMenuPannel)
      .TF_FIELD(StorePannel)
      .TF_FIELD(AddCashPannel)
      .TF_FIELD(LeaderBoardPannel)
      .TF_FIELD(GiftsPannel)
      .TF_FIELD(PlayerProfilePannel)
      .TF_FIELD(AvatarSelectionPannel)
      .TF_FIELD(PlayerSelectionPannel)
      .TF_FIELD(SettingPannel)
      .TF_FIELD(ExitPannel)
      .TF_FIELD(LoadingPannel)
      .TF_FIELD(PannelBack)
      .TF_FIELD(PlayerName)
      .TF_FIELD(EnterPlayerName)
      .TF_FIELD(DeafultAvatarImage)
      .TF_FIELD(SelectAvataerImages)
      .TF_FIELD(AvatarProfileImage)
      .TF_FIELD(AvatarSelectionImage)
      .TF_FIELD(newButtons)
      .TF_STATE(AvatarCount)
      .TF_STATE(NewAnim)
      .TF_STATE(EscTime)
      .TF_FIELD(RewardCalendar)
      .TF_FIELD(RewardPannel)
      .TF_FIELD(RewardImage)
      .TF_FIELD(RewardText)
      .TF_OP(UpdateUi)
      .TF_OP(Back)
      .TF_OP(SelectPlayerSelection)
      .TF_OP(SelectDailyReward)
      .TF_OP(DailyReward)
      .TF_OP(SelectStore)
      .TF_OP(SelectLeaderBoard)
      .TF_OP(SelectGifts)
      .TF_OP(SelectExit)
      .TF_OP(SelectSetting)
      .TF_OP(SelectAddCash)
      .TF_OP(QuitGame)
      .TF_OP(SelectPrivacyPolicy)
      .TF_OP(SelectMoreApps)
      .TF_OP(SelectRateUs)
      .TF_OP(SelectShareLink)
      .TF_OP(SelectWatchVideo)
      .TF_OP(Press)
      .op("SelectProfile", &MainMenuManager::selectProfileAt)
      .TF_OP(NextAvatar)
      .TF_OP(PreviousAvatar)
      .TF_OP(SelectAvatar)
      .TF_OP(SelectPlayerName)
      .TF_OP(ButtonSFX)
      .TF_OP(ButtonBack)
      .TF_OP(OnClaimPrize);
}

void MainMenuManager::start() {
  showCoins();
  // The state is set before UpdateUi, which picks the splash route from it.
  state = State::Splash;
  UpdateUi();
  showProfileAvatar();
  if (ui::Text* t = PlayerName.get()) t->text = menukeys::getString(runtime(), menukeys::kPlayerName);
}

void MainMenuManager::update() {
  const Input* input = runtime().service<Input>();
  // Acts on the release, so holding the key down counts as one press.
  if (input && input->releasedThisFrame(Key::Escape)) backKey();
}

void MainMenuManager::showCoins() {
  TotalCoins = menukeys::getInt(runtime(), menukeys::kCoins);
  if (ui::Text* t = TotalCoinsText.get()) t->text = std::to_string(TotalCoins);
}

void MainMenuManager::showPanels(std::initializer_list<const ObjectRef*> shown,
                                 std::initializer_list<const ObjectRef*> hidden) {
  // Showing comes before hiding, so a panel named in both lists ends up hidden.
  for (const ObjectRef* o : shown) setShown(*o, true);
  for (const ObjectRef* o : hidden) setShown(*o, false);
}

// ---- the state machine -------------------------------------------------------------

void MainMenuManager::UpdateUi() {
  // Coins are read again on every screen change, so a purchase or prize shows up without a
  // separate refresh.
  showCoins();
  switch (state) {
    case State::Splash: {
      const int splash = menukeys::getInt(runtime(), menukeys::kSplash);
      // A stored 0 leads through the splash panel to avatar selection after 3 s, and 1 leads to
      // the main menu. Any other value starts neither routine.
      if (splash == 0) {
        setShown(SplashPannel, true);
        startRoutine(avatarSplash());
      } else if (splash == 1) {
        startRoutine(splashLoad());
      }
      break;
    }
    case State::DailyReward:
      // What the last claim paid belongs to that claim, not to the next visit.
      showPanels({&DailyRewardPannel}, {&MainMenuPannel, &RewardPannel});
      ButtonSFX();
      break;
    case State::MainMenu:
      // The menu clears every other screen. That is why most cases only need to hide the menu they
      // were opened from. PannelBack is shown again here because the outfit shop hides it.
      showPanels({&MainMenuPannel, &PannelBack},
                 {&SplashPannel, &DailyRewardPannel, &StorePannel, &AddCashPannel, &LeaderBoardPannel, &GiftsPannel,
                  &SettingPannel, &ExitPannel, &LoadingPannel, &PlayerProfilePannel, &AvatarSelectionPannel,
                  &PlayerSelectionPannel});
      break;
    case State::AddCash:
      ButtonSFX();
      // The store panel is used for cash as well; previousState tells which panel lies underneath
      // and has to be hidden.
      switch (previousState) {
        case PreviousState::Mainmenu:
          showPanels({&StorePannel}, {&MainMenuPannel});
          break;
        case PreviousState::PlayerSelection:
          showPanels({&StorePannel}, {&PlayerSelectionPannel});
          break;
        case PreviousState::BikeSelection:
          // The bike selection has no panel among the ones handled here, so there is nothing to
          // hide.
          setShown(StorePannel, true);
          CustomAnalytics::logLevelStarted(runtime(), "Play ", "");
          break;
      }
      break;
    case State::Store:
    case State::Gifts:  // the gifts use the store panel; GiftsPannel is only ever hidden
      showPanels({&StorePannel}, {&MainMenuPannel});
      ButtonSFX();
      break;
    case State::Settings:
      showPanels({&SettingPannel}, {&MainMenuPannel});
      ButtonSFX();
      break;
    case State::LeaderBoard:
      showPanels({&LeaderBoardPannel}, {&MainMenuPannel});
      ButtonSFX();
      break;
    case State::Exit:
      showPanels({&ExitPannel}, {&MainMenuPannel});
      ButtonSFX();
      break;
    case State::Loading:
      // The other panels stay as they are behind the loading panel until the garage scene replaces
      // them.
      setShown(LoadingPannel, true);
      startRoutine(garageLoading());
      break;
    case State::PlayerProfile:
      showPanels({&PlayerProfilePannel}, {&MainMenuPannel});
      ButtonSFX();
      break;
    case State::AvatarSelection:
      showPanels({&AvatarSelectionPannel}, {&SplashPannel});
      break;
    case State::PlayerSelection: {
      showPanels({&PlayerSelectionPannel}, {&MainMenuPannel});
      // The wrapper may be empty when no shop is wired; openShop then returns at once and the
      // panel is shown without a camera move.
      OutfitShop shop(_playerSelectionInterface.get());
      openShop(shop);
      setShown(PannelBack, false);
      ButtonSFX();
      playMusic(kShopTrack);
      break;
    }
    case State::BikeSelection:
      break;
  }
}

// Sends the camera to the shop's opening pose, then has the shop reload its saved choices, sets
// its view and redraws it. The redraw comes last because it should see both the fresh choices and
// the new view.
void MainMenuManager::openShop(OutfitShop& shop) {
  if (!shop) return;
  Object* camera = shop.camera();
  std::optional<OutfitShop::CameraPose> pose = shop.openingPose();
  // Both a camera and a pose are needed; without either the shop opens with the camera where it
  // stands.
  if (camera && pose) {
    // The camera move is only decoration, so an exception from it is logged and the shop calls
    // below still run.
    try {
      Tweens& tweens = Tweens::of(runtime());
      tweens.move(*camera, pose->position, kShopCameraSeconds);
      tweens.rotate(*camera, pose->rotation, kShopCameraSeconds);
      // The field of view is changed only when the camera object has a component of that name.
      if (Component* lens = camera->getComponent("Camera"))
        tweens.field(*lens, "fieldOfView", pose->fieldOfView, kShopCameraSeconds);
    } catch (const std::exception& e) {
      log(std::string("MainMenuManager: the shop camera cannot move: ") + e.what());
    }
  }
  shop.call("GetLedger");
  shop.setState(OutfitShop::PlayerSelection);
  shop.call("UpdateUi");
}

void MainMenuManager::Back() {
  switch (state) {
    case State::Splash:
      state = State::MainMenu;
      break;
    case State::DailyReward:
    case State::Store:
    case State::LeaderBoard:
    case State::Gifts:
    case State::PlayerProfile:
      state = State::MainMenu;
      UpdateUi();
      break;
    case State::MainMenu:
      state = State::Exit;
      UpdateUi();
      break;
    case State::AddCash:
      // Hidden by hand because UpdateUi would not do it for the shop or the bike selection: those
      // cases never hide the store panel.
      setShown(StorePannel, false);
      switch (previousState) {
        case PreviousState::Mainmenu:
          state = State::MainMenu;
          break;
        case PreviousState::PlayerSelection:
          // UpdateUi then enters the shop afresh, so the camera move and the shop music start
          // again.
          state = State::PlayerSelection;
          break;
        case PreviousState::BikeSelection:
          state = State::BikeSelection;
          break;
      }
      UpdateUi();
      break;
    case State::Settings:
      state = State::MainMenu;
      CustomAnalytics::logLevelStarted(runtime(), "Setting", "");
      UpdateUi();
      break;
    case State::Exit:
      state = State::MainMenu;
      CustomAnalytics::logLevelStarted(runtime(), "Exit_No", "");
      UpdateUi();
      break;
    case State::PlayerSelection:
      // This picks the state and UpdateUi shows it. If the state is still PlayerSelection, the
      // shop is opened again at its first view.
      backFromShop();
      UpdateUi();
      break;
    // Nothing to go back to from here; only the back sound below is played.
    case State::Loading:
    case State::AvatarSelection:
    case State::BikeSelection:
      break;
  }
  ButtonBack();
}

// Decides between leaving the shop and returning to its first view. From the gloves, for example,
// one step back leads to the shop's PlayerSelection view and a second one to the main menu.
void MainMenuManager::backFromShop() {
  OutfitShop shop(_playerSelectionInterface.get());
  std::optional<int> shopState = shop.state();
  log("State latest" + shop.objectName());
  log("State name" + (shopState ? std::to_string(*shopState) : std::string("?")));
  // Puts the character back into its idle animation whichever way the step back goes.
  if (Animator* character = shop.currentCharacterAnimator()) character->play("Idle");
  // Without a shop controller there is no shop view to go back to: the menu it is.
  const int at = shopState.value_or(OutfitShop::PlayerSelection);
  if (at == OutfitShop::PlayerSelection) {
    state = State::MainMenu;
    // The shop music was started on entry, so the menu track is restored only when the shop is
    // really left.
    playMusic(kMenuTrack);
  } else if (at >= OutfitShop::Gloves && at <= OutfitShop::FullDress) {
    // The menu stays in its shop state; the shop's own view is reset by openShop when Back calls
    // UpdateUi.
    state = State::PlayerSelection;
  }
}

void MainMenuManager::backKey() {
  // Outside the main menu the key does the same as the back button. On the main menu it skips
  // Back, so it shows the toast where the button would open the exit panel.
  if (state != State::MainMenu) {
    log("Back");
    Back();
    return;
  }
  log("EscTime" + std::to_string(EscTime));
  const double now = time().time;
  // The flag keeps the first press from being measured against an EscTime that no toast has set.
  // After a first press at 10.0 s, one at 12.5 s quits, while one at 13.0 s is exactly 3 s later
  // and so shows the toast again.
  if (exitToastShown_ && now - EscTime < kDoubleTapSeconds) {
    log("Quit");
    runtime().quit();
    return;
  }
  ToastMessage::ShowMessage(runtime(), "Double Tap to Exit", ToastMessage::Position::Middle,
                            ToastMessage::Time::twoSecond);
  // Each toast restarts the 3 s window from the current press.
  EscTime = now;
  exitToastShown_ = true;
}

// ---- the buttons -------------------------------------------------------------------

void MainMenuManager::SelectPlayerSelection() {
  state = State::PlayerSelection;
  UpdateUi();
}

void MainMenuManager::SelectDailyReward() {
  state = State::DailyReward;
  UpdateUi();
}

// A second name for the same action.
void MainMenuManager::DailyReward() { SelectDailyReward(); }

void MainMenuManager::SelectStore() {
  state = State::Store;
  UpdateUi();
}

void MainMenuManager::SelectLeaderBoard() {
  state = State::LeaderBoard;
  UpdateUi();
}

void MainMenuManager::SelectGifts() {
  state = State::Gifts;
  UpdateUi();
}

void MainMenuManager::SelectExit() {
  state = State::Exit;
  UpdateUi();
}

void MainMenuManager::SelectSetting() {
  state = State::Settings;
  log("Working Setting");
  UpdateUi();
}

void MainMenuManager::SelectAddCash() {
  // The origin is noted before state is overwritten, since Back relies on it. From any other state
  // the earlier origin is kept, so pressing again while already in AddCash does not lose the way
  // back.
  switch (state) {
    case State::MainMenu:
      previousState = PreviousState::Mainmenu;
      break;
    case State::PlayerSelection:
      previousState = PreviousState::PlayerSelection;
      break;
    case State::BikeSelection:
      previousState = PreviousState::BikeSelection;
      break;
    default:
      break;
  }
  state = State::AddCash;
  UpdateUi();
}

void MainMenuManager::QuitGame() {
  // Logged before quitting, while the game is still running.
  CustomAnalytics::logLevelStarted(runtime(), "Exit_Yes", "");
  runtime().quit();
}

void MainMenuManager::Press() {
  // Hides all the listed objects at once; empty entries are skipped.
  for (const ObjectRef& o : newButtons) setShown(o, false);
}

// ---- routines ----------------------------------------------------------------------

Routine MainMenuManager::avatarSplash() {
  // Leaves the splash panel up for 3 s; the AvatarSelection case then hides it.
  co_await wait(3);
  state = State::AvatarSelection;
  UpdateUi();
}

Routine MainMenuManager::splashLoad() {
  co_await wait(0);
  // The value is read again after the wait, since it may have changed since UpdateUi found 1 and
  // started this routine. If it has, the player goes to the daily reward instead of the menu.
  if (menukeys::getInt(runtime(), menukeys::kSplash) == 1) {
    state = State::MainMenu;
    UpdateUi();
  } else {
    state = State::DailyReward;
    UpdateUi();
    UpdateUi();
  }
}

Routine MainMenuManager::garageLoading() {
  // The short wait lets the loading panel appear before an interstitial is requested. Without an
  // ads manager the request is skipped but both waits still run, so the garage load begins about
  // 5.5 s after the panel is shown.
  co_await wait(0.5);
  if (AdsManager* ads = AdsManager::instance.get()) ads->OnShowInterstitial();
  co_await wait(5);
  runtime().loadScene("BikeGarage");
}

}  // namespace tf
