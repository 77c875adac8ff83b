/*
 * Runs the outfit shop's screen. start loads the balances and the chosen character, draws the
 * current state, seeds the saved prices on the first visit, builds the six grids and dresses the
 * rider. After that a change of category goes through enterState, and UpdateUi redraws labels,
 * tabs, panels and camera from State alone. Trying on and buying share PlayerCounter, the two
 * totals and the saved keys with this code, so the order of the steps in start matters.
 */
#include "garage/PlayerSelectionInterface.h"

#include <string>

#include "garage/MenuLink.h"
#include "garage/OutfitKeys.h"
#include "levelplay/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace tf::garage {

namespace {

namespace keys = outfitkeys;

// Panels and piece slots may be empty; an empty one is skipped.
void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

void hideAll(const std::vector<ObjectRef>& pieces) {
  for (const ObjectRef& piece : pieces) setShown(piece, false);
}

// Shows list[index]; false when the index is outside the list.
bool showAt(const std::vector<ObjectRef>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  setShown(list[static_cast<size_t>(index)], true);
  // True for an empty slot as well, so GetLedger goes on to the next kind.
  return true;
}

void show(const Ref<ui::Text>& label, int value) {
  if (ui::Text* t = label.get()) t->text = std::to_string(value);
}

// A tab's idle look is its disabled-look sprite, its open look the pressed one.
void showTabLook(const Ref<ui::Button>& tab, bool open) {
  ui::Button* b = tab.get();
  if (!b) return;
  // The picture sits on the button's own object; a tab without an Image keeps its look.
  if (ui::Image* image = b->object().getComponent<ui::Image>()) image->sprite = open ? b->pressedSprite : b->disabledSprite;
}

// Writes one key per piece from its zero-based position: the third glove's price goes under
// "GlovesPrice2". Saved prices are tied to positions, so reordering a catalogue list would hand
// them to other pieces on an install that is already seeded.
template <class Record>
void seedPrices(PlayerSelectionInterface& shop, const char* prefix, const std::vector<Record>& list,
                int Record::*price) {
  for (size_t p = 0; p < list.size(); ++p) shop.store(prefix + std::to_string(p), list[p].*price);
}

}  // namespace

void PlayerSelectionInterface::FullDress::describeRecord(Fields<FullDress>& f) {
  f.TF_FIELD(DressName)
      .TF_FIELD(Helmet)
      .TF_FIELD(Glove)
      .TF_FIELD(jacket)
      .TF_FIELD(Pant)
      .TF_FIELD(Boot);
}

void PlayerSelectionInterface::PlayerSpecification::describeRecord(Fields<PlayerSpecification>& f) {
  f.TF_FIELD(PlayerType)
      .TF_FIELD(Glove)
      .TF_FIELD(Helmet)
      .TF_FIELD(Jacket)
      .TF_FIELD(Pant)
      .TF_FIELD(Boot)
      .TF_FIELD(_FullDress);
}

void PlayerSelectionInterface::CharacterSelection::describeRecord(Fields<CharacterSelection>& f) {
  f.TF_FIELD(CharacterType)
      .TF_FIELD(Character)
      .TF_FIELD(_PlayerSpecfication);
}

void PlayerSelectionInterface::CameraAngles::describeRecord(Fields<CameraAngles>& f) {
  f.TF_FIELD(PlayerCameraAngle)
      .TF_FIELD(PlayerCameraRotation)
      .TF_FIELD(Player_FOV)
      .TF_FIELD(SelectItemsCameraAngles)
      .TF_FIELD(SelectItemCameraRotaion)
      .TF_FIELD(SelectItems_FOV)
      .TF_FIELD(GlovesCameraAngle)
      .TF_FIELD(GlovesCameraRotation)
      .TF_FIELD(GlovesCamera_FOV)
      .TF_FIELD(HelmetCameraAngle)
      .TF_FIELD(HelmetCameraRotation)
      .TF_FIELD(HelmetCamera_FOV)
      .TF_FIELD(JacketsCameraAngle)
      .TF_FIELD(JacketsCamerRotation)
      .TF_FIELD(JacketCamera_FOV)
      .TF_FIELD(PantsCameraAngle)
      .TF_FIELD(PantCameraRotation)
      .TF_FIELD(PantsCamera_FOV)
      .TF_FIELD(BootsCameraAngle)
      .TF_FIELD(BootsCameraRotaion)
      .TF_FIELD(BootsCamera_FOV)
      .TF_FIELD(FullDressCameraAngle)
      .TF_FIELD(FullDressCameraRotaion)
      .TF_FIELD(FullDressCamera_FOV);
}

// TotalDiamonds is a field while TotalCoins is only state: its scene value is the starting grant,
// which awake copies before the stored balance replaces it.
void PlayerSelectionInterface::describe(ClassBuilder<PlayerSelectionInterface>& c) {
  c.TF_FIELD(State)
      .TF_FIELD(TotalCoinsText)
      .TF_FIELD(NotEnoughtCash)
      .TF_STATE(TotalCoins)
      .TF_FIELD(TotalDiamonds)
      .TF_STATE(PlayerCounter)
      .TF_FIELD(GlovesCounter)
      .TF_FIELD(HelmetCounter)
      .TF_FIELD(JacketCounter)
      .TF_FIELD(BootsCounter)
      .TF_FIELD(FullDressCounter)
      .TF_FIELD(SelectFullDressBool)
      .TF_FIELD(PlayerSelectionButton)
      .TF_FIELD(MainCameraPlayerSelection)
      .TF_FIELD(_CameraAngle)
      .TF_FIELD(_characterSelection)
      .TF_FIELD(GlovesCanvas)
      .TF_FIELD(GlovesBuyButton)
      .TF_FIELD(GlovesButton)
      .TF_FIELD(GlovesMould)
      .TF_FIELD(GlovesGroup)
      .TF_FIELD(GlovesscrollRect)
      .TF_STATE(_glovesUi)
      .TF_FIELD(HelmetCanvas)
      .TF_FIELD(HelmetBuyButton)
      .TF_FIELD(HelmetButton)
      .TF_FIELD(HelmetMould)
      .TF_FIELD(HelmetGroup)
      .TF_FIELD(HelmetscrollRect)
      .TF_STATE(_helmetui)
      .TF_FIELD(JacketCanvas)
      .TF_FIELD(JacketBuyButton)
      .TF_FIELD(JacketButton)
      .TF_FIELD(JacketMould)
      .TF_FIELD(JacketGroup)
      .TF_FIELD(JacketscrollRect)
      .TF_STATE(_jacketUi)
      .TF_FIELD(PantCanvas)
      .TF_FIELD(PantBuyButton)
      .TF_FIELD(PantButton)
      .TF_FIELD(PantMould)
      .TF_FIELD(PantGroup)
      .TF_FIELD(PantscrollRect)
      .TF_STATE(_pantUi)
      .TF_FIELD(BootsCanvas)
      .TF_FIELD(BootsBuyButton)
      .TF_FIELD(Bootsbutton)
      .TF_FIELD(BootsMould)
      .TF_FIELD(BootsGroup)
      .TF_FIELD(BootsscrollRect)
      .TF_STATE(_bootsUi)
      .TF_FIELD(FullDressCanvas)
      .TF_FIELD(DressBuyButton)
      .TF_FIELD(FullDressButton)
      .TF_FIELD(FullDressMould)
      .TF_FIELD(FullDressGroup)
      .TF_FIELD(FullDressscrollRect)
      .TF_STATE(_fullDressUi)
      .TF_STATE(playerSelection)
      .TF_STATE(mainMenuManager)
      .TF_FIELD(TotalDiamondsText)
      .TF_OP(SetLedger)
      .TF_OP(GetLedger)
      .TF_OP(UpdateUi)
      .TF_OP(SelectPlayer_Selection)
      .TF_OP(PlayerSelection_LeftArrow)
      .TF_OP(PLayerSelection_RightArrow)
      .TF_OP(SelectGlove_Selection)
      .TF_OP(SelectHelmet_Selection)
      .TF_OP(Selectjacket_Selection)
      .TF_OP(Selectpant_Selection)
      .TF_OP(SelectBoots_Selection)
      .TF_OP(SelectFullDress_Selection)
      .TF_OP(BuyGlove)
      .TF_OP(BuyHelmet)
      .TF_OP(BuyJacket)
      .TF_OP(BuyPants)
      .TF_OP(BuyBoot)
      .TF_OP(BuyFullDress)
      .TF_OP(SelectedItemsOff)
      .TF_OP(FullDressOff)
      .TF_OP(NotEnoughCash)
      .TF_OP(InitializeGlovesSpecsUI)
      .TF_OP(InitializeHelmetsSpecsUI)
      .TF_OP(InitializeJacketsSpecsUI)
      .TF_OP(InitializePantsSpecsUI)
      .TF_OP(InitializeBootsSpecsUI)
      .TF_OP(InitializeFulldressSpecsUI)
      .TF_OP(SelectGloves_State)
      .TF_OP(SelectHelmet_State)
      .TF_OP(SelectJacets_State)
      .TF_OP(SelectBoots_State)
      .TF_OP(SelectPants_State)
      .TF_OP(SelectFullDress_State)
      .TF_OP(SelectVehicleSelection_State)
      .TF_OP(LoadingState)
      .TF_OP(ButtonSFX)
      .TF_OP(BuyPlayer);
}

// Both lookups are on this component's own object, so the catalogue has to sit beside the shop
// there.
void PlayerSelectionInterface::awake() {
  playerSelection = object().getComponent<PlayerSelection>();
  mainMenuManager = object().getComponent("MainMenuManager");
  // Copied now because UpdateUi, which start runs before SetLedger, overwrites TotalDiamonds with
  // the stored balance. Without the copy, the seeding would add that balance to itself instead of
  // the grant.
  startingDiamonds_ = TotalDiamonds;
}

void PlayerSelectionInterface::start() {
  TotalCoins = stored(playerdata::kCoins);
  show(TotalCoinsText, TotalCoins);
  // Loaded before UpdateUi, since opening a category plays an animation on the character this
  // number selects.
  PlayerCounter = stored(keys::kSelectedPlayer);
  UpdateUi();
  // Comes before the grids: on a first visit it has to read the catalogue prices while they are
  // still the scene's, and the grids then take the remaining prices from the store.
  SetLedger();
  // The balance the seeding may just have granted.
  TotalDiamonds = stored(keys::kDiamonds);
  show(TotalDiamondsText, TotalDiamonds);
  InitializeGlovesSpecsUI();
  InitializeBootsSpecsUI();
  InitializeFulldressSpecsUI();
  InitializeHelmetsSpecsUI();
  InitializeJacketsSpecsUI();
  InitializePantsSpecsUI();
  // Dresses the chosen character from the stored choices; until here start has put no single piece
  // on it.
  GetLedger();
}

// Runs its body once per install. A second seeding would put the full price back under the key of
// a piece already bought, where 0 marks it as owned, and would grant the diamonds again. For
// example, a grant of 500 on top of 30 already earned stores 530, and later visits leave that
// balance alone.
void PlayerSelectionInterface::SetLedger() {
  if (stored(keys::kSetLedger) != 0) return;
  if (const PlayerSelection* catalogue = playerSelection.get()) {
    seedPrices(*this, keys::kGlovesPrice, catalogue->_gloves, &Gloves::GlovePrice);
    seedPrices(*this, keys::kHelmetsPrice, catalogue->_helmets, &Helmets::HelmetPrice);
    seedPrices(*this, keys::kJacketsPrice, catalogue->_jackets, &Jackets::JacketPrice);
    seedPrices(*this, keys::kPantsPrice, catalogue->_pants, &Pants::PantPrice);
    seedPrices(*this, keys::kBootsPrice, catalogue->_boots, &Boots::BootPrice);
    // Qualified because inside this class plain FullDress is the nested record of a dress's
    // objects on the rider, not the catalogue record that has the price.
    seedPrices(*this, keys::kFullDressPrice, catalogue->_fullDress, &garage::FullDress::FullDressPrice);
  }
  // The scene's diamonds are a fresh install's starting grant, added once to whatever
  // was earned before the first visit, so that no later visit hands them out again.
  store(keys::kDiamonds, stored(keys::kDiamonds) + startingDiamonds_);
  // Written last, after the prices and the grant it stands for.
  store(keys::kSetLedger, 1);
}

// Takes the single pieces off every character, then dresses the current one in the order glove,
// helmet, pant, jacket, boot. The && chain is what stops it: with four helmets and a stored helmet
// of 9, the glove is shown and nothing after it. Callers set PlayerCounter first.
void PlayerSelectionInterface::GetLedger() {
  SelectedItemsOff();
  CharacterSelection* character = currentCharacter();
  if (!character) return;
  const PlayerSpecification& s = character->_PlayerSpecfication;
  // A stored choice outside its list stops the dressing there, as in the level.
  showAt(s.Glove, stored(keys::kSelectedGlove)) && showAt(s.Helmet, stored(keys::kSelectedHelmet)) &&
      showAt(s.Pant, stored(keys::kSelectedPant)) && showAt(s.Jacket, stored(keys::kSelectedJacket)) &&
      showAt(s.Boot, stored(keys::kSelectedBoot));
}

// Rebuilds the whole screen from State and the store, so it needs no record of which tab was open
// before. The balances are read again each time, which brings the labels up to date with changes
// made outside the shop.
void PlayerSelectionInterface::UpdateUi() {
  TotalCoins = stored(playerdata::kCoins);
  show(TotalCoinsText, TotalCoins);
  TotalDiamonds = stored(keys::kDiamonds);
  show(TotalDiamondsText, TotalDiamonds);
  // Every tab and panel is closed first and the current one opened below, so two categories are
  // not left open together.
  for (const auto* tab : {&GlovesButton, &HelmetButton, &JacketButton, &Bootsbutton, &FullDressButton, &PantButton})
    showTabLook(*tab, false);
  for (const auto* panel : {&GlovesCanvas, &HelmetCanvas, &JacketCanvas, &BootsCanvas, &FullDressCanvas, &PantCanvas,
                            &PlayerSelectionButton})
    setShown(*panel, false);
  const CameraAngles& a = _CameraAngle;
  // The default view. The six category states ask for the closer item view further down; the other
  // states keep this target.
  moveCamera(a.PlayerCameraAngle, a.PlayerCameraRotation, a.Player_FOV);

  // The category states in their enumeration order: Gloves 1 to FullDress 6.
  const std::pair<const Ref<ui::Button>*, const ObjectRef*> categories[] = {
      {&GlovesButton, &GlovesCanvas}, {&HelmetButton, &HelmetCanvas}, {&JacketButton, &JacketCanvas},
      {&Bootsbutton, &BootsCanvas},   {&PantButton, &PantCanvas},     {&FullDressButton, &FullDressCanvas}};
  // The number picks the table row, one less because PlayerSelection is not in the table: Boots is
  // 4 and takes categories[3]. A new category has to be added to the table, to this range and to
  // the two closing loops above.
  const int state = static_cast<int>(State);
  if (State == SelectedState::PlayerSelection) {
    // Plays the button sound itself, so this branch has no ButtonSFX call of its own.
    SelectPlayer_Selection();
    setShown(PlayerSelectionButton, true);
  } else if (state >= 1 && state <= 6) {
    const auto& [tab, panel] = categories[state - 1];
    if (ui::Button* b = tab->get()) b->select();
    showTabLook(*tab, true);
    setShown(*panel, true);
    ButtonSFX();
    moveCamera(a.SelectItemsCameraAngles, a.SelectItemCameraRotaion, a.SelectItems_FOV);
    // Takes the rider out of the pose a try-on in the previous category may have left.
    playOnCharacter("IdleOne");
  } else if (State == SelectedState::VehicleSelection) {
    runtime().loadScene("Bike garage");
    ButtonSFX();
  } else if (State == SelectedState::Loading) {
    enterMenuLoading(scene());
  }
}

// Covers every character, not just the one on show, so pieces tried on one rider are gone when the
// arrows come back to it.
void PlayerSelectionInterface::SelectedItemsOff() {
  for (const CharacterSelection& character : _characterSelection) {
    const PlayerSpecification& s = character._PlayerSpecfication;
    for (const auto* pieces : {&s.Glove, &s.Helmet, &s.Jacket, &s.Pant, &s.Boot}) hideAll(*pieces);
  }
}

// Separate from SelectedItemsOff because a dress has its own objects, one per slot, outside the
// single-piece lists. Putting on a dress calls both.
void PlayerSelectionInterface::FullDressOff() {
  for (const CharacterSelection& character : _characterSelection)
    for (const FullDress& dress : character._PlayerSpecfication._FullDress)
      for (const ObjectRef* piece : {&dress.Helmet, &dress.Glove, &dress.jacket, &dress.Pant, &dress.Boot})
        setShown(*piece, false);
}

void PlayerSelectionInterface::ButtonSFX() { playMenuSound(scene(), "Button"); }

void PlayerSelectionInterface::BuyPlayer() {}

// State has to be set first, because UpdateUi takes everything from it. Entering the state already
// open is not filtered out: it redraws the screen and repeats the sound and camera moves.
void PlayerSelectionInterface::enterState(SelectedState state) {
  State = state;
  UpdateUi();
}

void PlayerSelectionInterface::SelectGloves_State() { enterState(SelectedState::Gloves); }
void PlayerSelectionInterface::SelectHelmet_State() { enterState(SelectedState::Helmet); }
void PlayerSelectionInterface::SelectJacets_State() { enterState(SelectedState::Jackets); }
void PlayerSelectionInterface::SelectBoots_State() { enterState(SelectedState::Boots); }
void PlayerSelectionInterface::SelectPants_State() { enterState(SelectedState::Pants); }
void PlayerSelectionInterface::SelectFullDress_State() { enterState(SelectedState::FullDress); }
void PlayerSelectionInterface::SelectVehicleSelection_State() { enterState(SelectedState::VehicleSelection); }
void PlayerSelectionInterface::LoadingState() { enterState(SelectedState::Loading); }

// Position, rotation and field of view run for the same kCameraSeconds, so they arrive together.
// With no camera set, the call does nothing and the rest of the shop still works.
void PlayerSelectionInterface::moveCamera(const Vec3& position, const Vec3& rotation, float fieldOfView) {
  Camera* camera = MainCameraPlayerSelection.get();
  if (!camera) return;
  Tweens& tweens = Tweens::of(runtime());
  tweens.move(camera->object(), position, kCameraSeconds);
  tweens.rotate(camera->object(), rotation, kCameraSeconds);
  tweens.field(*camera, "fieldOfView", fieldOfView, kCameraSeconds);
}

// Null when the list is empty or the saved number is outside it, so callers test the result before
// use. The pointer leads into _characterSelection and holds only while that list is not resized.
PlayerSelectionInterface::CharacterSelection* PlayerSelectionInterface::currentCharacter() {
  if (PlayerCounter < 0 || PlayerCounter >= static_cast<int>(_characterSelection.size())) return nullptr;
  return &_characterSelection[static_cast<size_t>(PlayerCounter)];
}

// Does nothing when there is no current character, its object is not set or that object has no
// Animator, so a missing pose does not stop a try-on.
void PlayerSelectionInterface::playOnCharacter(const char* state) {
  const CharacterSelection* character = currentCharacter();
  if (!character || !character->Character) return;
  if (Animator* animator = character->Character->getComponent<Animator>()) animator->play(state);
}

// Prices, balances and choices are read and written through this pair under the same keys.
// TotalCoins and TotalDiamonds are only working copies, so code that stores a new balance has to
// refresh the copy and its label too, as buy does.
int PlayerSelectionInterface::stored(const std::string& key) const { return playerdata::getInt(runtime(), key); }

void PlayerSelectionInterface::store(const std::string& key, int value) { playerdata::setInt(runtime(), key, value); }

}  // namespace tf::garage
