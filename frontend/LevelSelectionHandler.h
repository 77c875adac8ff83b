#pragma once
#include <cstdint>
#include <vector>

#include "frontend/ModeSelection.h"
#include "garage/BikeSelection.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace tf {

// Mode and level selection in the garage scene: one panel of level buttons per mode,
// the buttons that progress has unlocked marked as open, and a start button that shows
// once a level is chosen. The chosen number reaches the level scenes through "Levels";
// starting shows the loading panel and loads "Level" followed by the number 5 s later.
class LevelSelectionHandler : public Component {
 public:
  TF_COMPONENT(LevelSelectionHandler);
  enum class LevelsState : int32_t {
    LevelSelection,
    ModeOne,
    ModeTwo,
    ModeThree,
    ModeFour,
    ModeFive,
    BikeSelection,
    GamePlay,
    Loading
  };

  LevelsState _LevelState = LevelsState::LevelSelection;
  Ref<ui::Text> TotalCoinsText;
  int TotalCoins = 0;
  ObjectRef LevelSelectionPannel;
  ObjectRef BikeSelectionPannel;
  ObjectRef Loadingpannel;
  Ref<garage::BikeSelection> _bikeSelection;
  ObjectRef SelectButton;  // the start button
  Asset<ui::Sprite> SelectedSprite, UnlockSprite, LockState;
  int ModeCount = 0;
  int LevelCount = 0;
  std::vector<ModeSelection> _ModeSelection;

  void UpdateUi();
  void Selection_ModeSelection(int ModesCount);
  void Selection_LevelSelection(int LevelsCount);
  void Select_loadingState();
  void LoadScene();
  void GetLedger();
  void SetLedger() {}
  void State_LevelsSelection() {}
  void State_ModeSelection() {}
  void ButtonSFX();
  void ButtonBack();

  static constexpr float kLoadingSeconds = 5;

 protected:
  void start() override;

 private:
  Routine loading();
  void showCoins();
  std::string levelScene() const;
};

}  // namespace tf

TF_ENUM(tf::LevelSelectionHandler::LevelsState, "LevelSelection", "ModeOne", "ModeTwo", "ModeThree", "ModeFour",
        "ModeFive", "BikeSelection", "GamePlay", "Loading");
