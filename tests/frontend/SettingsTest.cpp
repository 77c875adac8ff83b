// The settings panel: what it shows when it opens, and what each widget stores.
#include "bike/RideSettings.h"
#include "frontend/MainMenuSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Renderer.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

// Each test puts values in the store or the renderer, opens a newly built panel, works its widgets
// and then compares four places: the widget, its label, the stored key and what the audio or
// renderer really uses. The store outlives the panel, so calling open() again shows what a later
// visit would load. Values meant to be loaded must be stored before open().
struct SettingsTest : MenuFixture {
  MainMenuSetting* settings = nullptr;
  SoundManager* soundManager = nullptr;

  // Opens the panel the way the menu does the first time: it is created when shown.
  void open(bool withList = true) {
    scene = &rt.newScene("Settings");
    scene->beginBatch();
    soundManager = add<SoundManager>("Sound Manager");
    Object& panel = object("Settings");
    // The panel stays inactive until its widgets are attached and their ranges set, so it does not
    // start with half of them missing.
    panel.setActive(false);
    settings = panel.addComponent<MainMenuSetting>();
    settings->playerName = add<ui::InputField>("Name", &panel);
    settings->masterVolume = add<ui::Slider>("Volume", &panel);
    // Without the list only the arrows and the level's name are there, and the panel has to work
    // in that form too.
    if (withList) {
      settings->graphicLevel = add<ui::Dropdown>("Quality", &panel);
      settings->graphicLevel->options = {"Low", "Medium", "High"};
    }
    settings->mobileTouchSteer = add<ui::Toggle>("Touch", &panel);
    settings->mobileTiltSteer = add<ui::Toggle>("Tilt", &panel);
    settings->mobileAutoAcceleration = add<ui::Toggle>("Auto", &panel);
    settings->masterVolumeValue = add<ui::Text>("VolumeValue", &panel);
    settings->GraphicsValueText = add<ui::Text>("QualityName", &panel);
    settings->tiltSensitivity = add<ui::Slider>("TiltFeel", &panel);
    // The range has to be in place before the panel loads its value, or a stored 2.5 could be held
    // to a different range.
    settings->tiltSensitivity->minValue = 0.25f;
    settings->tiltSensitivity->maxValue = 4;
    settings->tiltSensitivityValue = add<ui::Text>("TiltFeelValue", &panel);
    scene->endBatch();
    panel.setActive(true);
    frames(1);
  }
  float heardVolume() const { return AudioListener::volume(rt); }
  Renderer& renderer() { return *rt.service<Renderer>(); }
};

TEST_F(SettingsTest, AFreshInstallShowsAndPlaysOneVolumeAndChangesNothing) {
  // The level is set on the renderer and not in the store, so the panel can learn of it only from
  // the renderer.
  renderer().setQuality(1);
  open(false);
  EXPECT_FLOAT_EQ(settings->masterVolume->value(), 1.0f);
  EXPECT_EQ(settings->masterVolumeValue->text, "1");
  EXPECT_FLOAT_EQ(heardVolume(), settings->masterVolume->value()) << "the slider shows what is heard";
  EXPECT_EQ(settings->GraphicsValueText->text, "Medium") << "the level in force, named";
  // Showing a level must not turn it into a stored choice.
  EXPECT_FALSE(store->hasKey("GraphicLevel"));
  EXPECT_EQ(renderer().quality(), 1);
  EXPECT_EQ(settings->playerName->text, "");
  EXPECT_FALSE(settings->mobileTouchSteer->isOn());
  EXPECT_FALSE(settings->mobileTiltSteer->isOn());
  EXPECT_FALSE(settings->mobileAutoAcceleration->isOn());
  EXPECT_TRUE(logged("volume Master1"));
}

TEST_F(SettingsTest, ThePlusAndMinusButtonsStepTheVolumeWithinItsRange) {
  // A step is 0.2 and the result is held to 0 to 1: 0.9 up would be 1.1 and becomes 1, 0.1 down
  // would be -0.1 and becomes 0. The other two cases stay inside and show the plain step.
  struct Case {
    float stored;
    bool up;
    float expected;
    const char* label;
  } cases[] = {{0.9f, true, 1.0f, "1"}, {0.4f, true, 0.6f, "0.6"}, {0.1f, false, 0.0f, "0"}, {1.0f, false, 0.8f, "0.8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store->setFloat("MasterVolume", c.stored);
    open();
    c.up ? settings->IncreaseVolume() : settings->DecreaseVolume();
    EXPECT_FLOAT_EQ(settings->masterVolume->value(), c.expected);
    EXPECT_FLOAT_EQ(store->getFloat("MasterVolume"), c.expected);
    EXPECT_FLOAT_EQ(heardVolume(), c.expected) << "the audio follows at once";
    EXPECT_EQ(settings->masterVolumeValue->text, c.label);
  }
}

TEST_F(SettingsTest, TheArrowsStepFromTheLevelInForce) {
  // The levels wrap at both ends: right from High (2) gives Low (0), left from Low (0) gives High
  // (2). In the cases with a key the renderer starts on another level, so a step taken from the
  // renderer's old level would show: stored 2, running 0 and a right arrow must give 0, not 1.
  struct Case {
    const char* what;
    int stored;  // -1: no key; the renderer runs `running`
    int running;
    bool next;
    const char* shown;
    int storedAfter;
  } cases[] = {
      // The store keeps a key once written, so the cases without one come first.
      {"nothing stored, running Medium, right arrow", -1, 1, true, "High", 2},
      {"stored High, right arrow", 2, 0, true, "Low", 0},
      {"stored High, left arrow", 2, 0, false, "Medium", 1},
      {"stored Low, left arrow", 0, 2, false, "High", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderer().setQuality(c.running);
    // A case with -1 writes nothing, so its step starts from the renderer's level: 1 goes to 2.
    if (c.stored >= 0) store->setInt("GraphicLevel", c.stored);
    open(false);
    if (c.stored == 2) {
      EXPECT_EQ(settings->GraphicsValueText->text, "High");
    }
    c.next ? settings->GraphicsNext() : settings->GraphicsPrevious();
    EXPECT_EQ(settings->GraphicsValueText->text, c.shown);
    EXPECT_EQ(store->getInt("GraphicLevel"), c.storedAfter);
    EXPECT_EQ(renderer().quality(), c.storedAfter);
    EXPECT_TRUE(logged("Graphcis" + std::to_string(c.storedAfter)));
  }
}

// With no key the step still starts from the running level, and Low (0) wraps down to High (2).
TEST_F(SettingsTest, ALeftArrowOnAFreshPanelStepsDownFromTheLevelInForce) {
  renderer().setQuality(0);
  open(false);
  settings->GraphicsPrevious();
  EXPECT_EQ(settings->GraphicsValueText->text, "High");
  EXPECT_EQ(store->getInt("GraphicLevel"), 2);
}

// The list index is the quality level itself, with no offset for a heading entry. With no key
// stored, the 2 it opens on comes from the renderer.
TEST_F(SettingsTest, TheListShowsTheLevelInForceAndItsFirstEntryIsLow) {
  renderer().setQuality(2);
  open();
  EXPECT_EQ(settings->graphicLevel->value(), 2);
  settings->graphicLevel->setValue(0);
  EXPECT_EQ(settings->GraphicsValueText->text, "Low");
  EXPECT_EQ(store->getInt("GraphicLevel"), 0);
  EXPECT_EQ(renderer().quality(), 0);
  settings->GraphicsNext();  // the arrows go on from the list's choice
  EXPECT_EQ(settings->GraphicsValueText->text, "Medium");
}

TEST_F(SettingsTest, TouchAndTiltAreExclusiveAndAutoAccelerationIsStored) {
  store->setString("MobileControlType", "Touch");
  store->setString("AutoAcceleration", "True");
  // The loaded choice is checked before the handlers below are attached, so it does not depend on
  // them.
  open();
  EXPECT_TRUE(settings->mobileTouchSteer->isOn());
  EXPECT_FALSE(settings->mobileTiltSteer->isOn());
  EXPECT_TRUE(settings->mobileAutoAcceleration->isOn());
  // Wired as the scene wires them: each toggle's change handler.
  settings->mobileTiltSteer->onValueChanged.addListener([this](bool on) { settings->ToggleTiltControl(on); });
  settings->mobileTouchSteer->onValueChanged.addListener([this](bool on) { settings->ToggleTouchControl(on); });
  // Turning tilt on has to turn touch off and replace the stored "Touch", as one key holds the
  // choice for both.
  settings->mobileTiltSteer->flip();
  EXPECT_FALSE(settings->mobileTouchSteer->isOn());
  EXPECT_TRUE(settings->mobileTiltSteer->isOn());
  EXPECT_EQ(store->getString("MobileControlType"), "Tilt");
  settings->mobileTiltSteer->flip();  // pressing the chosen one keeps it chosen
  EXPECT_TRUE(settings->mobileTiltSteer->isOn());
  EXPECT_EQ(store->getString("MobileControlType"), "Tilt");
  // No handler is attached here for this toggle, so the panel itself must listen to it.
  settings->mobileAutoAcceleration->flip();
  EXPECT_EQ(store->getString("AutoAcceleration"), "False");
}

TEST_F(SettingsTest, TheNameFieldIsStoredAsItIsEvenEmpty) {
  store->setString("PlayerName", "Ada");
  open();
  EXPECT_EQ(settings->playerName->text, "Ada");
  settings->playerName->setText("");
  // The test saves through this call and does not count on setText() to store anything.
  settings->SetPlayerNameFromInputField();
  EXPECT_TRUE(store->hasKey("PlayerName"));
  EXPECT_EQ(store->getString("PlayerName"), "");
}

TEST_F(SettingsTest, TheSliderStoresAndAppliesEveryValueItTakes) {
  open();
  // Nothing else is called: the slider's change alone has to reach both the store and the
  // listener.
  settings->masterVolume->setValue(0.35f);
  EXPECT_FLOAT_EQ(store->getFloat("MasterVolume"), 0.35f);
  EXPECT_FLOAT_EQ(heardVolume(), 0.35f);
}

// The slider is where a player sets how far the phone must tip; the next ride reads the
// same key, so what the panel shows is what the bike answers with.
TEST_F(SettingsTest, TheTiltFeelSliderShowsStoresAndReachesTheNextRide) {
  open();
  // The slider's minimum is 0.25, so a 1 here is the default being shown and not the low end of
  // the range.
  EXPECT_FLOAT_EQ(settings->tiltSensitivity->value(), 1) << "unset reads as the bike's default";
  EXPECT_EQ(settings->tiltSensitivityValue->text, "1.0x");
  EXPECT_FALSE(store->hasKey("TiltSensitivity")) << "opening the panel stores nothing";

  settings->tiltSensitivity->setValue(2.5f);
  EXPECT_FLOAT_EQ(store->getFloat("TiltSensitivity"), 2.5f);
  EXPECT_EQ(settings->tiltSensitivityValue->text, "2.5x");
  // Reading through the ride's own settings proves that both sides use the same key and scale.
  EXPECT_FLOAT_EQ(RideSettings::read(rt).tiltSensitivity, 2.5f);

  // 9 lies above the maximum of 4, and the limited value is the one stored.
  settings->tiltSensitivity->setValue(9);
  EXPECT_FLOAT_EQ(store->getFloat("TiltSensitivity"), 4) << "the slider keeps to its range";

  // The key is changed behind the panel's back, so only a newly opened panel can show 0.5.
  store->setFloat("TiltSensitivity", 0.5f);
  open();
  EXPECT_FLOAT_EQ(settings->tiltSensitivity->value(), 0.5f);
  EXPECT_EQ(settings->tiltSensitivityValue->text, "0.5x");
}

}  // namespace
}  // namespace tf
