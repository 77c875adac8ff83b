/*
 * Keeps the settings panel's controls, the saved keys and the running game in step. On awake,
 * LoadValues fills the controls from the store. Afterwards start attaches listeners, so that later
 * changes to volume, quality, acceleration and tilt sensitivity flow back through the Set and
 * Toggle methods. Those write the store and, for volume and quality, also tell the sound manager
 * or the renderer. The labels are filled from the slider's value or the chosen level, not from the
 * store.
 */
#include "frontend/MainMenuSetting.h"

#include <charconv>
#include <cstdio>

#include "frontend/MenuKeys.h"
#include "frontend/SoundManager.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"

namespace tf {

namespace {

// A fifth of the slider's range, so five presses go from one end to the other.
constexpr float kVolumeStep = 0.2f;
// Also the last index of the names in showQuality and the point where the arrows wrap, so adding a
// level means changing both.
constexpr int kHighestQuality = 2;

}  // namespace

// to_chars writes no terminating zero, so the string is built from the end pointer it returns.
// 0.8f gives "0.8" and 1.0f gives "1".
std::string volumeText(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Rounding is for the label only: 1.04 shows as "1.0x" while the slider and the store keep 1.04.
std::string sensitivityText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", value);
  return text;
}

// start() attaches nothing for the arrows, the volume steps, the name field or the two steering
// toggles; those operations rely on being called from outside, and the names registered here are
// how they are found.
void MainMenuSetting::describe(ClassBuilder<MainMenuSetting>& c) {
  c.TF_FIELD(playerName)
      .TF_FIELD(masterVolume)
      .TF_FIELD(graphicLevel)
      .TF_FIELD(mobileTouchSteer)
      .TF_FIELD(mobileTiltSteer)
      .TF_FIELD(mobileAutoAcceleration)
      .TF_FIELD(tiltSensitivity)
      .TF_FIELD(tiltSensitivityValue)
      .TF_FIELD(applyExpensiveGraphicChanges)
      .TF_FIELD(masterVolumeValue)
      .TF_FIELD(GraphicsValueText)
      .TF_STATE(GraphicsValue)
      .TF_OP(LoadValues)
      .TF_OP(SetGraphicsQuality)
      .TF_OP(GetGrahicLevelFromDropdown)
      .TF_OP(GraphicsNext)
      .TF_OP(GraphicsPrevious)
      .TF_OP(SetMasterVolFromSlider)
      .TF_OP(SetTiltSensitivityFromSlider)
      .TF_OP(IncreaseVolume)
      .TF_OP(DecreaseVolume)
      .TF_OP(SetPlayerNameFromInputField)
      .TF_OP(ToggleTouchControl)
      .TF_OP(ToggleTiltControl)
      .TF_OP(ToggleAutoAccel)
      .TF_OP(ButtonSFX);
}

// Without a renderer the answer is 0, the same number as the "Low" level.
int MainMenuSetting::currentQuality() const {
  const Renderer* renderer = runtime().service<Renderer>();
  return renderer ? renderer->quality() : 0;
}

// Fills the controls without notifying, so that loading does not count as a change by the player.
// A stored graphics level is the exception: it goes through SetGraphicsQuality, which applies it
// to the renderer and writes the same number back.
void MainMenuSetting::LoadValues() {
  Runtime& rt = runtime();
  if (ui::Slider* slider = masterVolume.get()) {
    // The same default the sound manager applies, so the slider shows what is heard.
    slider->setValueWithoutNotify(menukeys::masterVolume(rt));
    log("volume Master" + volumeText(slider->value()));
  }
  showVolume();
  // Set before the key is checked, so that the arrows have a starting level even when none was
  // ever stored.
  GraphicsValue = currentQuality();
  if (menukeys::has(rt, menukeys::kGraphicLevel))
    SetGraphicsQuality(menukeys::getInt(rt, menukeys::kGraphicLevel));
  else
    showQuality(GraphicsValue);  // the level in force, named; nothing changes or is stored
  // With no stored name the field keeps whatever text it already has.
  if (ui::InputField* field = playerName.get(); field && menukeys::has(rt, menukeys::kPlayerName))
    field->text = menukeys::getString(rt, menukeys::kPlayerName);
  if (ui::Slider* slider = tiltSensitivity.get())
    slider->setValueWithoutNotify(menukeys::has(rt, menukeys::kTiltSensitivity)
                                      ? menukeys::getFloat(rt, menukeys::kTiltSensitivity)
                                      : menukeys::kDefaultTiltSensitivity);
  showTiltSensitivity();
  if (ui::Toggle* t = mobileAutoAcceleration.get())
    t->setIsOnWithoutNotify(menukeys::getString(rt, menukeys::kAutoAcceleration) == "True");
  // Any value other than "Touch" or "Tilt" leaves both toggles off.
  const std::string steering = menukeys::getString(rt, menukeys::kMobileControlType);
  if (ui::Toggle* t = mobileTouchSteer.get()) t->setIsOnWithoutNotify(steering == "Touch");
  if (ui::Toggle* t = mobileTiltSteer.get()) t->setIsOnWithoutNotify(steering == "Tilt");
}

// Runs after awake, so the listeners come too late to hear the values being loaded.
void MainMenuSetting::start() {
  if (ui::Slider* slider = masterVolume.get()) slider->onValueChanged.addListener([this](float) { SetMasterVolFromSlider(); });
  if (ui::Dropdown* list = graphicLevel.get()) {
    list->onValueChanged.addListener([this](int index) { SetGraphicsQuality(index); });
    // The listener is already attached here, so a change that setValue notifies runs
    // SetGraphicsQuality and is stored.
    list->setValue(currentQuality());
  }
  if (ui::Toggle* t = mobileAutoAcceleration.get()) t->onValueChanged.addListener([this](bool) { ToggleAutoAccel(); });
  if (ui::Slider* slider = tiltSensitivity.get())
    slider->onValueChanged.addListener([this](float) { SetTiltSensitivityFromSlider(); });
}

// A level outside 0 to 2 leaves the label as it was, which also keeps the index inside the array.
void MainMenuSetting::showQuality(int level) {
  static const char* const kNames[] = {"Low", "Medium", "High"};
  if (ui::Text* t = GraphicsValueText.get(); t && level >= 0 && level <= kHighestQuality) t->text = kNames[level];
}

// The common path for the dropdown, the arrows and the stored level. It updates the label, the
// renderer, GraphicsValue and the key together; changing one alone would let the arrows step from
// a level that is not in force.
void MainMenuSetting::SetGraphicsQuality(int level) {
  showQuality(level);
  if (Renderer* renderer = runtime().service<Renderer>()) renderer->setQuality(level);
  GraphicsValue = level;
  menukeys::setInt(runtime(), menukeys::kGraphicLevel, level);
  log("Graphcis" + std::to_string(level));
}

void MainMenuSetting::GetGrahicLevelFromDropdown() {
  if (ui::Dropdown* list = graphicLevel.get()) SetGraphicsQuality(list->value());
}

// Wraps upward: 1 goes to 2, and 2 goes to 0.
void MainMenuSetting::GraphicsNext() { SetGraphicsQuality(GraphicsValue + 1 > kHighestQuality ? 0 : GraphicsValue + 1); }

// Wraps downward: 1 goes to 0, and 0 goes to 2.
void MainMenuSetting::GraphicsPrevious() {
  SetGraphicsQuality(GraphicsValue - 1 < 0 ? kHighestQuality : GraphicsValue - 1);
}

void MainMenuSetting::SetMasterVolFromSlider() {
  ui::Slider* slider = masterVolume.get();
  if (!slider) return;
  // Stored before SetVolume runs, because that call is handed no value from here.
  menukeys::setFloat(runtime(), menukeys::kMasterVolume, slider->value());
  if (SoundManager* sound = SoundManager::instance.get()) sound->SetVolume();
}

void MainMenuSetting::SetTiltSensitivityFromSlider() {
  ui::Slider* slider = tiltSensitivity.get();
  if (!slider) return;
  menukeys::setFloat(runtime(), menukeys::kTiltSensitivity, slider->value());
  showTiltSensitivity();
}

void MainMenuSetting::showTiltSensitivity() {
  ui::Slider* slider = tiltSensitivity.get();
  if (ui::Text* t = tiltSensitivityValue.get(); t && slider) t->text = sensitivityText(slider->value());
}

// The slider is read back after the step, so what is stored and shown is the value it actually
// holds: 0.5 becomes 0.7. If setValue has already notified the listener, the second call just
// stores the same number again.
void MainMenuSetting::IncreaseVolume() {
  if (ui::Slider* slider = masterVolume.get()) slider->setValue(slider->value() + kVolumeStep);
  SetMasterVolFromSlider();
  showVolume();
}

void MainMenuSetting::DecreaseVolume() {
  if (ui::Slider* slider = masterVolume.get()) slider->setValue(slider->value() - kVolumeStep);
  SetMasterVolFromSlider();
  showVolume();
}

void MainMenuSetting::showVolume() {
  ui::Slider* slider = masterVolume.get();
  if (ui::Text* t = masterVolumeValue.get(); t && slider) t->text = volumeText(slider->value());
}

// The menu's name entry writes the same key, so a name given there appears in this field at the
// next LoadValues.
void MainMenuSetting::SetPlayerNameFromInputField() {
  if (ui::InputField* field = playerName.get()) menukeys::setString(runtime(), menukeys::kPlayerName, field->text);
}

// The argument is ignored: pressing the toggle selects touch even when the press switched it off,
// so one steering type stays chosen.
void MainMenuSetting::ToggleTouchControl(bool) {
  // Without notifying: each toggle's change handler is one of these two operations.
  if (ui::Toggle* t = mobileTouchSteer.get()) t->setIsOnWithoutNotify(true);
  if (ui::Toggle* t = mobileTiltSteer.get()) t->setIsOnWithoutNotify(false);
  menukeys::setString(runtime(), menukeys::kMobileControlType, "Touch");
}

void MainMenuSetting::ToggleTiltControl(bool) {
  if (ui::Toggle* t = mobileTouchSteer.get()) t->setIsOnWithoutNotify(false);
  if (ui::Toggle* t = mobileTiltSteer.get()) t->setIsOnWithoutNotify(true);
  menukeys::setString(runtime(), menukeys::kMobileControlType, "Tilt");
}

// The spelling must match the "True" that LoadValues compares with. A missing toggle is stored as
// "False".
void MainMenuSetting::ToggleAutoAccel() {
  ui::Toggle* t = mobileAutoAcceleration.get();
  menukeys::setString(runtime(), menukeys::kAutoAcceleration, t && t->isOn() ? "True" : "False");
}

void MainMenuSetting::ButtonSFX() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Button", true);
}

}  // namespace tf
