/*
 * Drives the level selection screen: a mode choice shows that mode's level buttons, a level choice
 * stores the number and reveals the start button, and starting waits behind a loading panel before
 * the scene is loaded. UpdateUi acts on _LevelState, so callers set the state first and then call
 * it. LevelCount alone decides the scene name, while the stored copy is for the level that
 * follows. If the load fails, the loading routine brings the selection back.
 */
#include "frontend/LevelSelectionHandler.h"

#include <string>

#include "frontend/SoundManager.h"
#include "frontend/ToastMessage.h"
#include "levelplay/PlayerData.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/CustomAnalytics.h"

namespace tf {

namespace {

constexpr const char* kMode = "Mode";  // the chosen mode; nothing reads it back

void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

// A child index past the end is ignored, so a button with fewer children is still usable.
void setChildShown(Object& parent, size_t child, bool shown) {
  const auto& children = parent.transform().children();
  if (child < children.size()) children[child]->object().setActive(shown);
}

}  // namespace

void LevelSelectionHandler::describe(ClassBuilder<LevelSelectionHandler>& c) {
  c.TF_FIELD(_LevelState)
      .TF_FIELD(TotalCoinsText)
      .TF_STATE(TotalCoins)
      .TF_FIELD(LevelSelectionPannel)
      .TF_FIELD(BikeSelectionPannel)
      .TF_FIELD(Loadingpannel)
      .TF_FIELD(_bikeSelection)
      .TF_FIELD(SelectButton)
      .TF_FIELD(SelectedSprite)
      .TF_FIELD(UnlockSprite)
      .TF_FIELD(LockState)
      .TF_FIELD(ModeCount)
      .TF_FIELD(LevelCount)
      .TF_FIELD(_ModeSelection)
      .TF_OP(UpdateUi)
      .TF_OP(Selection_ModeSelection)
      .TF_OP(Selection_LevelSelection)
      .TF_OP(Select_loadingState)
      .TF_OP(LoadScene)
      .TF_OP(GetLedger)
      .TF_OP(SetLedger)
      .TF_OP(State_LevelsSelection)
      .TF_OP(State_ModeSelection)
      .TF_OP(ButtonSFX)
      .TF_OP(ButtonBack);
}

void LevelSelectionHandler::start() {
  GetLedger();
  showCoins();
}

void LevelSelectionHandler::UpdateUi() {
  ButtonSFX();
  showCoins();
  // All level panels go first, whatever the state. Only the LevelSelection case opens one again,
  // so the mode states leave them all hidden.
  for (const ModeSelection& mode : _ModeSelection) setShown(mode.LevelsPannel, false);
  switch (_LevelState) {
    case LevelsState::LevelSelection:
      setShown(LevelSelectionPannel, true);
      // Entering the selection always starts at the first mode and, through GetLedger, refreshes
      // the unlocked buttons.
      Selection_ModeSelection(0);
      break;
    case LevelsState::ModeOne:
    case LevelsState::ModeTwo:
    case LevelsState::ModeThree:
    case LevelsState::ModeFour:
    case LevelsState::ModeFive:
      break;
    case LevelsState::BikeSelection:
      setShown(BikeSelectionPannel, true);
      setShown(LevelSelectionPannel, false);
      setShown(SelectButton, false);
      break;
    case LevelsState::GamePlay:
      runtime().loadScene(levelScene());
      break;
    case LevelsState::Loading:
      setShown(Loadingpannel, true);
      setShown(LevelSelectionPannel, false);
      // The routine runs on after this call returns, so the loading panel is visible while it
      // waits.
      startRoutine(loading());
      break;
  }
}

void LevelSelectionHandler::Selection_ModeSelection(int ModesCount) {
  playerdata::setInt(runtime(), kMode, ModesCount);
  ModeCount = ModesCount;
  log("Enter Mode");
  // Everything is hidden before the one chosen mode is shown, so at most one mode is open. A
  // number outside the list is still stored, but leaves all modes hidden.
  for (const ModeSelection& mode : _ModeSelection) {
    setShown(mode.LevelsPannel, false);
    setShown(mode.ModeButton, false);
  }
  if (ModeCount >= 0 && ModeCount < static_cast<int>(_ModeSelection.size())) {
    const ModeSelection& mode = _ModeSelection[static_cast<size_t>(ModeCount)];
    setShown(mode.ModeButton, true);
    setShown(mode.LevelsPannel, true);
  }
  GetLedger();
}

void LevelSelectionHandler::GetLedger() {
  log("Mode Count" + std::to_string(0));
  if (_ModeSelection.empty()) return;
  // Progress is counted on the first mode's buttons, whichever mode is on show.
  const std::vector<ObjectRef>& levels = _ModeSelection.front().Levels;
  // The stored value is the highest open index, not a count: 0 opens the first button and 3 opens
  // four, 0 to 3. The list size ends the loop when progress exceeds the buttons. Buttons beyond
  // the value are left as they are, since this only ever unlocks.
  for (size_t i = 0; i < levels.size() && static_cast<int>(i) <= playerdata::getInt(runtime(), playerdata::kLevelsUnlock);
       ++i) {
    log("Level Count" + std::to_string(i));
    Object* button = levels[i].get();
    // An empty slot is skipped but still uses up its index, so the later buttons keep their level
    // numbers.
    if (!button) continue;
    // The first child is hidden and the second shown, so the order of a button's children in the
    // scene matters.
    setChildShown(*button, 0, false);
    setChildShown(*button, 1, true);
    if (ui::Image* picture = button->getComponent<ui::Image>()) {
      picture->sprite = UnlockSprite;
      // Clicks need both this and the interactable flag below: one lets the picture receive the
      // pointer, the other lets the button respond.
      picture->raycastTarget = true;
    }
    if (ui::Button* b = button->getComponent<ui::Button>()) b->interactable = true;
  }
}

void LevelSelectionHandler::Selection_LevelSelection(int LevelsCount) {
  // The number goes to the store for the level scene and to LevelCount for the scene name; the two
  // must stay equal.
  playerdata::setInt(runtime(), playerdata::kLevels, LevelsCount);
  LevelCount = LevelsCount;
  setShown(SelectButton, true);
  CustomAnalytics::logLevelStarted(runtime(), "Select_Level", LevelsCount);
}

void LevelSelectionHandler::Select_loadingState() {
  // The state has to change before UpdateUi, which starts the loading routine from it.
  _LevelState = LevelsState::Loading;
  UpdateUi();
}

// Loads at once, without the panel or the wait that Select_loadingState gives.
void LevelSelectionHandler::LoadScene() { runtime().loadScene(levelScene()); }

void LevelSelectionHandler::ButtonSFX() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Button", true);
}

void LevelSelectionHandler::ButtonBack() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("Back", true);
}

Routine LevelSelectionHandler::loading() {
  log("Add load");
  co_await wait(kLoadingSeconds);
  runtime().loadScene(levelScene());
  // A load that works ends this scene, and this routine with it, before the next frame.
  // Still here, the level could not be loaded (the runtime has logged why): the player
  // gets the level buttons back instead of a loading panel that never ends.
  co_await nextFrame();
  setShown(Loadingpannel, false);
  _LevelState = LevelsState::LevelSelection;
  setShown(LevelSelectionPannel, true);
  // Called directly rather than through UpdateUi, which would go back to mode 0 and play the
  // button sound. The level panels were hidden when loading began, so the player's own mode has to
  // be shown again.
  Selection_ModeSelection(ModeCount);
  ToastMessage::ShowMessage(runtime(), "This level is not ready yet", ToastMessage::Position::Middle,
                            ToastMessage::Time::twoSecond);
}

void LevelSelectionHandler::showCoins() {
  TotalCoins = playerdata::getInt(runtime(), playerdata::kCoins);
  if (ui::Text* t = TotalCoinsText.get()) t->text = std::to_string(TotalCoins);
}

// LevelCount 7 gives "Level7"; before any choice is made the default 0 gives "Level0", unless the
// scene sets another.
std::string LevelSelectionHandler::levelScene() const { return "Level" + std::to_string(LevelCount); }

}  // namespace tf
