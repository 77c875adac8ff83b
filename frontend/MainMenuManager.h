#pragma once
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/calendar/DailyCalendar.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace tf {

class OutfitShop;

// The main-menu scene's controller: one state machine whose state decides which panel
// shows (UpdateUi), the first-run avatar and name entry, the daily reward's payment, the
// coin balance and profile, the web pages, the back key (two presses within 3 s leave
// the game) and the way to the garage.
class MainMenuManager : public Component {
 public:
  TF_COMPONENT(MainMenuManager);
  enum class State {
    Splash,
    DailyReward,
    MainMenu,
    AddCash,
    Store,
    Settings,
    LeaderBoard,
    Gifts,
    Exit,
    Loading,
    PlayerProfile,
    AvatarSelection,
    PlayerSelection,
    BikeSelection,
  };
  // Where the coin shop was opened from, so that its back returns there.
  enum class PreviousState { Mainmenu, PlayerSelection, BikeSelection };

  static inline Ref<MainMenuManager> instance;

  State state = State::Splash;
  PreviousState previousState = PreviousState::Mainmenu;
  // The outfit shop panel: the object carrying its controller, or one above it
  // (OutfitShop.h says why the menu does not name the controller's type).
  ObjectRef _playerSelectionInterface;
  Ref<ui::Text> TotalCoinsText;
  int TotalCoins = 0;
  ObjectRef SplashPannel, DailyRewardPannel, MainMenuPannel, StorePannel, AddCashPannel, LeaderBoardPannel,
      GiftsPannel, PlayerProfilePannel, AvatarSelectionPannel, PlayerSelectionPannel, SettingPannel, ExitPannel,
      LoadingPannel, PannelBack;
  Ref<ui::Text> PlayerName;
  Ref<ui::InputField> EnterPlayerName;
  Ref<ui::Image> DeafultAvatarImage;
  Ref<ui::Image> SelectAvataerImages;
  std::vector<Asset<ui::Sprite>> AvatarProfileImage;
  std::vector<Asset<ui::Sprite>> AvatarSelectionImage;
  std::vector<ObjectRef> newButtons;
  // The daily reward: the calendar that decides what can be claimed, and the panel that
  // shows what a claim paid.
  Ref<DailyCalendar> RewardCalendar;
  ObjectRef RewardPannel;
  Ref<ui::Image> RewardImage;
  Ref<ui::Text> RewardText;

  void UpdateUi();
  void Back();
  void SelectPlayerSelection();
  void SelectDailyReward();
  void DailyReward();
  void SelectStore();
  void SelectLeaderBoard();
  void SelectGifts();
  void SelectExit();
  void SelectSetting();
  void SelectAddCash();
  void QuitGame();
  void SelectPrivacyPolicy();
  void SelectMoreApps();
  void SelectRateUs();
  void SelectShareLink() {}
  void SelectWatchVideo() {}
  void Press();
  void SelectProfile(Animator* Anim);
  void NextAvatar();
  void PreviousAvatar();
  void SelectAvatar(int AvatarCounter);
  void SelectPlayerName();
  void ButtonSFX();
  void ButtonBack();
  // The game's claim handler: the calendar calls it with the day just claimed.
  void OnClaimPrize(int day);

  int avatarCount() const { return AvatarCount; }
  double escTime() const { return EscTime; }

 protected:
  void awake() override { instance = this; }
  void start() override;
  void update() override;

 private:
  void backKey();
  void showCoins();
  void showProfileAvatar();
  void showPanels(std::initializer_list<const ObjectRef*> shown, std::initializer_list<const ObjectRef*> hidden);
  void openShop(OutfitShop& shop);
  void backFromShop();
  void pickAvatar(int index);
  void openWebPage(const char* name);
  // A button passes the object whose animator the profile slider runs on, by path.
  void selectProfileAt(const std::string& path);
  Routine avatarSplash();
  Routine splashLoad();
  Routine garageLoading();

  int AvatarCount = 0;  // not loaded from the store: every run starts at 0
  Ref<Animator> NewAnim;
  // Game time of the last "Double Tap to Exit" toast. Game time is kept in double, so
  // 3.0 s between two presses is told from 2.9999 s exactly.
  double EscTime = 0;
  // Only a press after a shown toast can quit: without it, a back press in the first 3 s
  // after launch would leave the game at once.
  bool exitToastShown_ = false;
};

}  // namespace tf

TF_ENUM(tf::MainMenuManager::State, "Splash", "DailyReward", "MainMenu", "AddCash", "Store", "Settings", "LeaderBoard",
        "Gifts", "Exit", "Loading", "PlayerProfile", "AvatarSelection", "PlayerSelection", "BikeSelection");
TF_ENUM(tf::MainMenuManager::PreviousState, "Mainmenu", "PlayerSelection", "BikeSelection");
