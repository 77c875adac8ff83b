#include "garage/PlayerSelectionInterface.h"

#include <string>

#include "garage/MenuLink.h"
#include "garage/OutfitKeys.h"
#include "levelplay/PlayerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace tf::garage {

namespace {

namespace keys = outfitkeys;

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
  return true;
}

void show(const Ref<ui::Text>& label, int value) {
  if (ui::Text* t = label.get()) t->text = std::to_string(value);
}

// A tab's idle look is its disabled-look sprite, its open look the pressed one.
void showTabLook(const Ref<ui::Button>& tab, bool open) {
  ui::Button* b = tab.get();
  if (!b) return;
  if (ui::Image* image = b->object().getComponent<ui::Image>()) image->sprite = open ? b->pressedSprite : b->disabledSprite;
}

template <class Record>
void seedPrices(PlayerSelectionInterface& shop, const char* prefix, const std::vector<Record>& list,
                int Record::*price) {
  for (size_t p = 0; p < list.size(); ++p) shop.store(prefix + std::to_string(p), list[p].*price);
}

}  // namespace

void PlayerSelectionInterface::FullDress::describeRecord(Fields<FullDress>& f) {
  f.field("DressName", &FullDress::DressName)
      .field("Helmet", &FullDress::Helmet)
      .field("Glove", &FullDress::Glove)
      .field("jacket", &FullDress::jacket)
      .field("Pant", &FullDress::Pant)
      .field("Boot", &FullDress::Boot);
}

void PlayerSelectionInterface::PlayerSpecification::describeRecord(Fields<PlayerSpecification>& f) {
  f.field("PlayerType", &PlayerSpecification::PlayerType)
      .field("Glove", &PlayerSpecification::Glove)
      .field("Helmet", &PlayerSpecification::Helmet)
      .field("Jacket", &PlayerSpecification::Jacket)
      .field("Pant", &PlayerSpecification::Pant)
      .field("Boot", &PlayerSpecification::Boot)
      .field("_FullDress", &PlayerSpecification::_FullDress);
}

void PlayerSelectionInterface::CharacterSelection::describeRecord(Fields<CharacterSelection>& f) {
  f.field("CharacterType", &CharacterSelection::CharacterType)
      .field("Character", &CharacterSelection::Character)
      .field("_PlayerSpecfication", &CharacterSelection::_PlayerSpecfication);
}

void PlayerSelectionInterface::CameraAngles::describeRecord(Fields<CameraAngles>& f) {
  using C = CameraAngles;
  f.field("PlayerCameraAngle", &C::PlayerCameraAngle)
      .field("PlayerCameraRotation", &C::PlayerCameraRotation)
      .field("Player_FOV", &C::Player_FOV)
      .field("SelectItemsCameraAngles", &C::SelectItemsCameraAngles)
      .field("SelectItemCameraRotaion", &C::SelectItemCameraRotaion)
      .field("SelectItems_FOV", &C::SelectItems_FOV)
      .field("GlovesCameraAngle", &C::GlovesCameraAngle)
      .field("GlovesCameraRotation", &C::GlovesCameraRotation)
      .field("GlovesCamera_FOV", &C::GlovesCamera_FOV)
      .field("HelmetCameraAngle", &C::HelmetCameraAngle)
      .field("HelmetCameraRotation", &C::HelmetCameraRotation)
      .field("HelmetCamera_FOV", &C::HelmetCamera_FOV)
      .field("JacketsCameraAngle", &C::JacketsCameraAngle)
      .field("JacketsCamerRotation", &C::JacketsCamerRotation)
      .field("JacketCamera_FOV", &C::JacketCamera_FOV)
      .field("PantsCameraAngle", &C::PantsCameraAngle)
      .field("PantCameraRotation", &C::PantCameraRotation)
      .field("PantsCamera_FOV", &C::PantsCamera_FOV)
      .field("BootsCameraAngle", &C::BootsCameraAngle)
      .field("BootsCameraRotaion", &C::BootsCameraRotaion)
      .field("BootsCamera_FOV", &C::BootsCamera_FOV)
      .field("FullDressCameraAngle", &C::FullDressCameraAngle)
      .field("FullDressCameraRotaion", &C::FullDressCameraRotaion)
      .field("FullDressCamera_FOV", &C::FullDressCamera_FOV);
}

void PlayerSelectionInterface::describe(ClassBuilder<PlayerSelectionInterface>& c) {
  using S = PlayerSelectionInterface;
  c.field("State", &S::State)
      .field("TotalCoinsText", &S::TotalCoinsText)
      .field("NotEnoughtCash", &S::NotEnoughtCash)
      .field("TotalCoins", &S::TotalCoins)
      .field("TotalDiamonds", &S::TotalDiamonds)
      .field("PlayerCounter", &S::PlayerCounter)
      .field("GlovesCounter", &S::GlovesCounter)
      .field("HelmetCounter", &S::HelmetCounter)
      .field("JacketCounter", &S::JacketCounter)
      .field("BootsCounter", &S::BootsCounter)
      .field("FullDressCounter", &S::FullDressCounter)
      .field("SelectFullDressBool", &S::SelectFullDressBool)
      .field("PlayerSelectionButton", &S::PlayerSelectionButton)
      .field("MainCameraPlayerSelection", &S::MainCameraPlayerSelection)
      .field("_CameraAngle", &S::_CameraAngle)
      .field("_characterSelection", &S::_characterSelection)
      .field("GlovesCanvas", &S::GlovesCanvas)
      .field("GlovesBuyButton", &S::GlovesBuyButton)
      .field("GlovesButton", &S::GlovesButton)
      .field("GlovesMould", &S::GlovesMould)
      .field("GlovesGroup", &S::GlovesGroup)
      .field("GlovesscrollRect", &S::GlovesscrollRect)
      .field("_glovesUi", &S::_glovesUi)
      .field("HelmetCanvas", &S::HelmetCanvas)
      .field("HelmetBuyButton", &S::HelmetBuyButton)
      .field("HelmetButton", &S::HelmetButton)
      .field("HelmetMould", &S::HelmetMould)
      .field("HelmetGroup", &S::HelmetGroup)
      .field("HelmetscrollRect", &S::HelmetscrollRect)
      .field("_helmetui", &S::_helmetui)
      .field("JacketCanvas", &S::JacketCanvas)
      .field("JacketBuyButton", &S::JacketBuyButton)
      .field("JacketButton", &S::JacketButton)
      .field("JacketMould", &S::JacketMould)
      .field("JacketGroup", &S::JacketGroup)
      .field("JacketscrollRect", &S::JacketscrollRect)
      .field("_jacketUi", &S::_jacketUi)
      .field("PantCanvas", &S::PantCanvas)
      .field("PantBuyButton", &S::PantBuyButton)
      .field("PantButton", &S::PantButton)
      .field("PantMould", &S::PantMould)
      .field("PantGroup", &S::PantGroup)
      .field("PantscrollRect", &S::PantscrollRect)
      .field("_pantUi", &S::_pantUi)
      .field("BootsCanvas", &S::BootsCanvas)
      .field("BootsBuyButton", &S::BootsBuyButton)
      .field("Bootsbutton", &S::Bootsbutton)
      .field("BootsMould", &S::BootsMould)
      .field("BootsGroup", &S::BootsGroup)
      .field("BootsscrollRect", &S::BootsscrollRect)
      .field("_bootsUi", &S::_bootsUi)
      .field("FullDressCanvas", &S::FullDressCanvas)
      .field("DressBuyButton", &S::DressBuyButton)
      .field("FullDressButton", &S::FullDressButton)
      .field("FullDressMould", &S::FullDressMould)
      .field("FullDressGroup", &S::FullDressGroup)
      .field("FullDressscrollRect", &S::FullDressscrollRect)
      .field("_fullDressUi", &S::_fullDressUi)
      .field("playerSelection", &S::playerSelection)
      .field("mainMenuManager", &S::mainMenuManager)
      .field("TotalDiamondsText", &S::TotalDiamondsText)
      .op("SetLedger", &S::SetLedger)
      .op("GetLedger", &S::GetLedger)
      .op("UpdateUi", &S::UpdateUi)
      .op("SelectPlayer_Selection", &S::SelectPlayer_Selection)
      .op("PlayerSelection_LeftArrow", &S::PlayerSelection_LeftArrow)
      .op("PLayerSelection_RightArrow", &S::PLayerSelection_RightArrow)
      .op("SelectGlove_Selection", &S::SelectGlove_Selection)
      .op("SelectHelmet_Selection", &S::SelectHelmet_Selection)
      .op("Selectjacket_Selection", &S::Selectjacket_Selection)
      .op("Selectpant_Selection", &S::Selectpant_Selection)
      .op("SelectBoots_Selection", &S::SelectBoots_Selection)
      .op("SelectFullDress_Selection", &S::SelectFullDress_Selection)
      .op("BuyGlove", &S::BuyGlove)
      .op("BuyHelmet", &S::BuyHelmet)
      .op("BuyJacket", &S::BuyJacket)
      .op("BuyPants", &S::BuyPants)
      .op("BuyBoot", &S::BuyBoot)
      .op("BuyFullDress", &S::BuyFullDress)
      .op("SelectedItemsOff", &S::SelectedItemsOff)
      .op("FullDressOff", &S::FullDressOff)
      .op("NotEnoughCash", &S::NotEnoughCash)
      .op("InitializeGlovesSpecsUI", &S::InitializeGlovesSpecsUI)
      .op("InitializeHelmetsSpecsUI", &S::InitializeHelmetsSpecsUI)
      .op("InitializeJacketsSpecsUI", &S::InitializeJacketsSpecsUI)
      .op("InitializePantsSpecsUI", &S::InitializePantsSpecsUI)
      .op("InitializeBootsSpecsUI", &S::InitializeBootsSpecsUI)
      .op("InitializeFulldressSpecsUI", &S::InitializeFulldressSpecsUI)
      .op("SelectGloves_State", &S::SelectGloves_State)
      .op("SelectHelmet_State", &S::SelectHelmet_State)
      .op("SelectJacets_State", &S::SelectJacets_State)
      .op("SelectBoots_State", &S::SelectBoots_State)
      .op("SelectPants_State", &S::SelectPants_State)
      .op("SelectFullDress_State", &S::SelectFullDress_State)
      .op("SelectVehicleSelection_State", &S::SelectVehicleSelection_State)
      .op("LoadingState", &S::LoadingState)
      .op("ButtonSFX", &S::ButtonSFX)
      .op("BuyPlayer", &S::BuyPlayer);
}

void PlayerSelectionInterface::awake() {
  playerSelection = object().getComponent<PlayerSelection>();
  mainMenuManager = object().getComponent("MainMenuManager");
  startingDiamonds_ = TotalDiamonds;
}

void PlayerSelectionInterface::start() {
  TotalCoins = stored(playerdata::kCoins);
  show(TotalCoinsText, TotalCoins);
  PlayerCounter = stored(keys::kSelectedPlayer);
  UpdateUi();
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
  GetLedger();
}

void PlayerSelectionInterface::SetLedger() {
  if (stored(keys::kSetLedger) != 0) return;
  if (const PlayerSelection* catalogue = playerSelection.get()) {
    seedPrices(*this, keys::kGlovesPrice, catalogue->_gloves, &Gloves::GlovePrice);
    seedPrices(*this, keys::kHelmetsPrice, catalogue->_helmets, &Helmets::HelmetPrice);
    seedPrices(*this, keys::kJacketsPrice, catalogue->_jackets, &Jackets::JacketPrice);
    seedPrices(*this, keys::kPantsPrice, catalogue->_pants, &Pants::PantPrice);
    seedPrices(*this, keys::kBootsPrice, catalogue->_boots, &Boots::BootPrice);
    seedPrices(*this, keys::kFullDressPrice, catalogue->_fullDress, &garage::FullDress::FullDressPrice);
  }
  // The scene's diamonds are a fresh install's starting grant, added once to whatever
  // was earned before the first visit, so that no later visit hands them out again.
  store(keys::kDiamonds, stored(keys::kDiamonds) + startingDiamonds_);
  store(keys::kSetLedger, 1);
}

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

void PlayerSelectionInterface::UpdateUi() {
  TotalCoins = stored(playerdata::kCoins);
  show(TotalCoinsText, TotalCoins);
  TotalDiamonds = stored(keys::kDiamonds);
  show(TotalDiamondsText, TotalDiamonds);
  for (const auto* tab : {&GlovesButton, &HelmetButton, &JacketButton, &Bootsbutton, &FullDressButton, &PantButton})
    showTabLook(*tab, false);
  for (const auto* panel : {&GlovesCanvas, &HelmetCanvas, &JacketCanvas, &BootsCanvas, &FullDressCanvas, &PantCanvas,
                            &PlayerSelectionButton})
    setShown(*panel, false);
  const CameraAngles& a = _CameraAngle;
  moveCamera(a.PlayerCameraAngle, a.PlayerCameraRotation, a.Player_FOV);

  // The category states in their enumeration order: Gloves 1 to FullDress 6.
  const std::pair<const Ref<ui::Button>*, const ObjectRef*> categories[] = {
      {&GlovesButton, &GlovesCanvas}, {&HelmetButton, &HelmetCanvas}, {&JacketButton, &JacketCanvas},
      {&Bootsbutton, &BootsCanvas},   {&PantButton, &PantCanvas},     {&FullDressButton, &FullDressCanvas}};
  const int state = static_cast<int>(State);
  if (State == SelectedState::PlayerSelection) {
    SelectPlayer_Selection();
    setShown(PlayerSelectionButton, true);
  } else if (state >= 1 && state <= 6) {
    const auto& [tab, panel] = categories[state - 1];
    if (ui::Button* b = tab->get()) b->select();
    showTabLook(*tab, true);
    setShown(*panel, true);
    ButtonSFX();
    moveCamera(a.SelectItemsCameraAngles, a.SelectItemCameraRotaion, a.SelectItems_FOV);
    playOnCharacter("IdleOne");
  } else if (State == SelectedState::VehicleSelection) {
    runtime().loadScene("Bike garage");
    ButtonSFX();
  } else if (State == SelectedState::Loading) {
    enterMenuLoading(scene());
  }
}

void PlayerSelectionInterface::SelectedItemsOff() {
  for (const CharacterSelection& character : _characterSelection) {
    const PlayerSpecification& s = character._PlayerSpecfication;
    for (const auto* pieces : {&s.Glove, &s.Helmet, &s.Jacket, &s.Pant, &s.Boot}) hideAll(*pieces);
  }
}

void PlayerSelectionInterface::FullDressOff() {
  for (const CharacterSelection& character : _characterSelection)
    for (const FullDress& dress : character._PlayerSpecfication._FullDress)
      for (const ObjectRef* piece : {&dress.Helmet, &dress.Glove, &dress.jacket, &dress.Pant, &dress.Boot})
        setShown(*piece, false);
}

void PlayerSelectionInterface::ButtonSFX() { playMenuSound(scene(), "Button"); }

void PlayerSelectionInterface::BuyPlayer() {}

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

void PlayerSelectionInterface::moveCamera(const Vec3& position, const Vec3& rotation, float fieldOfView) {
  Camera* camera = MainCameraPlayerSelection.get();
  if (!camera) return;
  Tweens& tweens = Tweens::of(runtime());
  tweens.move(camera->object(), position, kCameraSeconds);
  tweens.rotate(camera->object(), rotation, kCameraSeconds);
  tweens.field(*camera, "fieldOfView", fieldOfView, kCameraSeconds);
}

PlayerSelectionInterface::CharacterSelection* PlayerSelectionInterface::currentCharacter() {
  if (PlayerCounter < 0 || PlayerCounter >= static_cast<int>(_characterSelection.size())) return nullptr;
  return &_characterSelection[static_cast<size_t>(PlayerCounter)];
}

void PlayerSelectionInterface::playOnCharacter(const char* state) {
  const CharacterSelection* character = currentCharacter();
  if (!character || !character->Character) return;
  if (Animator* animator = character->Character->getComponent<Animator>()) animator->play(state);
}

int PlayerSelectionInterface::stored(const std::string& key) const { return playerdata::getInt(runtime(), key); }

void PlayerSelectionInterface::store(const std::string& key, int value) { playerdata::setInt(runtime(), key, value); }

}  // namespace tf::garage
