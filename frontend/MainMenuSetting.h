#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tf {

// The settings panel: master volume, graphics quality, player name, steering type,
// tilt sensitivity and automatic acceleration. Every change is stored at once; there is no apply step.
class MainMenuSetting : public Component {
 public:
  TF_COMPONENT(MainMenuSetting);
  Ref<ui::InputField> playerName;
  Ref<ui::Slider> masterVolume;  // 0 to 1
  Ref<ui::Dropdown> graphicLevel;  // optional
  Ref<ui::Toggle> mobileTouchSteer;
  Ref<ui::Toggle> mobileTiltSteer;
  Ref<ui::Toggle> mobileAutoAcceleration;
  Ref<ui::Slider> tiltSensitivity;  // optional; its range is the scene's
  Ref<ui::Text> tiltSensitivityValue;  // optional
  // The renderer rebuilds everything a level needs from the next frame whatever this
  // says; kept because the scenes set it.
  bool applyExpensiveGraphicChanges = false;
  Ref<ui::Text> masterVolumeValue;
  Ref<ui::Text> GraphicsValueText;

  void LoadValues();
  void SetGraphicsQuality(int level);
  void GetGrahicLevelFromDropdown();
  void GraphicsNext();
  void GraphicsPrevious();
  void SetMasterVolFromSlider();
  void SetTiltSensitivityFromSlider();
  void IncreaseVolume();
  void DecreaseVolume();
  void SetPlayerNameFromInputField();
  void ToggleTouchControl(bool b);
  void ToggleTiltControl(bool b);
  void ToggleAutoAccel();
  void ButtonSFX();

  int graphicsValue() const { return GraphicsValue; }

 protected:
  void awake() override { LoadValues(); }
  void start() override;

 private:
  void showVolume();
  void showTiltSensitivity();
  void showQuality(int level);
  int currentQuality() const;

  // The level the arrows step from: the one in force, not 0.
  int GraphicsValue = 0;
};

// A volume as the label shows it: the shortest decimal that reads back as the same float.
std::string volumeText(float value);
// A sensitivity as the label shows it: one decimal and a times sign ("1.5x").
std::string sensitivityText(float value);

}  // namespace tf
