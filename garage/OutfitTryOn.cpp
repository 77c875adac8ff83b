// The shop's characters and trying pieces on: a piece is always put on the rider, and
// stored as the player's choice only when its tile shows it owned.
#include <string>

#include "garage/OutfitKeys.h"
#include "garage/OutfitTile.h"
#include "garage/PlayerSelectionInterface.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace tf::garage {

namespace {

namespace keys = outfitkeys;
using Shop = PlayerSelectionInterface;

void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

void hideCharacters(const std::vector<Shop::CharacterSelection>& characters) {
  for (const auto& character : characters) setShown(character.Character, false);
}

// One kind of single piece: where its objects are on a character, how the rider shows
// it off, which key stores it and where the camera looks.
struct PieceKind {
  // Points at one of a character's piece lists; a piece and its tile share the same position, so
  // one number serves both lists.
  std::vector<ObjectRef> Shop::PlayerSpecification::*pieces;
  const char* animation;  // null: no pose
  const char* selectedKey;
  // References into the shop's _CameraAngle, not copies: a PieceKind is built for a single tryOn
  // call and must not outlive the shop.
  const Vec3& cameraPosition;
  const Vec3& cameraRotation;
  float cameraFieldOfView;
};

// index counts from 1. For index 3, p is 2: the rider shows pieces[2] and, if the third tile is
// Purchased, the selected key gets 2, the zero-based position GetLedger later shows. A piece with
// no tile is still worn and posed, but nothing is stored and the camera gets no new target.
template <class Tile>
void tryOn(Shop& shop, const PieceKind& kind, const std::vector<Ref<Tile>>& tiles, int index) {
  Shop::CharacterSelection* character = shop.currentCharacter();
  if (!character) return;
  const std::vector<ObjectRef>& pieces = character->_PlayerSpecfication.*kind.pieces;
  // The whole kind comes off first, so two single pieces of it are not shown together.
  for (const ObjectRef& piece : pieces) setShown(piece, false);
  const int p = index - 1;
  // An empty slot leaves the rider without that kind; nothing is stored.
  if (p < 0 || p >= static_cast<int>(pieces.size()) || !pieces[static_cast<size_t>(p)]) return;
  setShown(pieces[static_cast<size_t>(p)], true);
  if (kind.animation) shop.playOnCharacter(kind.animation);
  const Tile* tile = tileAt(tiles, p);
  if (!tile) return;
  // Each tile class names its own state type, so Purchased is taken from the tile's state. buy
  // sets that state but not the selected key, so a bought piece becomes the stored choice when it
  // is next tried on.
  if (tile->state == decltype(tile->state)::Purchased) shop.store(kind.selectedKey, p);
  shop.moveCamera(kind.cameraPosition, kind.cameraRotation, kind.cameraFieldOfView);
}

// The arrows: the character `counter` is shown, stored and dressed from the store.
void switchCharacter(Shop& shop, int counter) {
  shop.ButtonSFX();
  hideCharacters(shop._characterSelection);
  // Set before currentCharacter and GetLedger, which both find the rider through it.
  shop.PlayerCounter = counter;
  Shop::CharacterSelection* character = shop.currentCharacter();
  if (!character) return;
  setShown(character->Character, true);
  // Stored only once the character is known to exist, so an empty list leaves the saved choice
  // alone.
  shop.store(keys::kSelectedPlayer, shop.PlayerCounter);
  shop.GetLedger();
}

}  // namespace

// Shows the character under the stored number without touching PlayerCounter; the two normally
// match, since start loads the counter from the same key and the arrows store each change. A
// stored number outside the list leaves every character hidden.
void PlayerSelectionInterface::SelectPlayer_Selection() {
  ButtonSFX();
  hideCharacters(_characterSelection);
  const int chosen = stored(keys::kSelectedPlayer);
  if (chosen < 0 || chosen >= static_cast<int>(_characterSelection.size())) return;
  setShown(_characterSelection[static_cast<size_t>(chosen)].Character, true);
  Camera* camera = MainCameraPlayerSelection.get();
  if (!camera) return;
  // Position and field of view only: the rotation stays wherever it is heading.
  Tweens& tweens = Tweens::of(runtime());
  tweens.move(camera->object(), _CameraAngle.PlayerCameraAngle, kCameraSeconds);
  tweens.field(*camera, "fieldOfView", _CameraAngle.Player_FOV, kCameraSeconds);
}

// Wraps round: with three characters, left from 0 goes to 2. With none, last is -1, for which
// currentCharacter returns null.
void PlayerSelectionInterface::PlayerSelection_LeftArrow() {
  const int last = static_cast<int>(_characterSelection.size()) - 1;
  switchCharacter(*this, PlayerCounter - 1 < 0 ? last : PlayerCounter - 1);
}

// With three characters, right from 2 goes back to 0.
void PlayerSelectionInterface::PLayerSelection_RightArrow() {
  const int count = static_cast<int>(_characterSelection.size());
  switchCharacter(*this, PlayerCounter + 1 >= count ? 0 : PlayerCounter + 1);
}

void PlayerSelectionInterface::SelectGlove_Selection(int index) {
  ButtonSFX();
  log("Glove Index  " + std::to_string(index));
  const CameraAngles& a = _CameraAngle;
  tryOn(*this, {&PlayerSpecification::Glove, "Hands", keys::kSelectedGlove, a.GlovesCameraAngle, a.GlovesCameraRotation,
                a.GlovesCamera_FOV},
        _glovesUi, index);
}

void PlayerSelectionInterface::SelectHelmet_Selection(int index) {
  ButtonSFX();
  const CameraAngles& a = _CameraAngle;
  tryOn(*this, {&PlayerSpecification::Helmet, "Head", keys::kSelectedHelmet, a.HelmetCameraAngle,
                a.HelmetCameraRotation, a.HelmetCamera_FOV},
        _helmetui, index);
}

void PlayerSelectionInterface::Selectjacket_Selection(int index) {
  ButtonSFX();
  const CameraAngles& a = _CameraAngle;
  tryOn(*this, {&PlayerSpecification::Jacket, "Jacket", keys::kSelectedJacket, a.JacketsCameraAngle,
                a.JacketsCamerRotation, a.JacketCamera_FOV},
        _jacketUi, index);
}

void PlayerSelectionInterface::Selectpant_Selection(int index) {
  ButtonSFX();
  const CameraAngles& a = _CameraAngle;
  tryOn(*this, {&PlayerSpecification::Pant, "Pant", keys::kSelectedPant, a.PantsCameraAngle, a.PantCameraRotation,
                a.PantsCamera_FOV},
        _pantUi, index);
}

void PlayerSelectionInterface::SelectBoots_Selection(int index) {
  ButtonSFX();
  const CameraAngles& a = _CameraAngle;
  // Boots have no pose: the null animation leaves the rider in the current one.
  tryOn(*this, {&PlayerSpecification::Boot, nullptr, keys::kSelectedBoot, a.BootsCameraAngle, a.BootsCameraRotaion,
                a.BootsCamera_FOV},
        _bootsUi, index);
}

void PlayerSelectionInterface::SelectFullDress_Selection(int index) {
  ButtonSFX();
  // Dresses and single pieces both come off before the index is checked, so a number outside the
  // dress list leaves the rider in neither.
  FullDressOff();
  SelectedItemsOff();
  CharacterSelection* character = currentCharacter();
  if (!character) return;
  const std::vector<FullDress>& dresses = character->_PlayerSpecfication._FullDress;
  const int p = index - 1;
  if (p < 0 || p >= static_cast<int>(dresses.size())) return;
  const FullDress& dress = dresses[static_cast<size_t>(p)];
  // A dress need not fill all five slots; setShown skips the empty ones.
  for (const ObjectRef* piece : {&dress.Glove, &dress.Helmet, &dress.jacket, &dress.Pant, &dress.Boot})
    setShown(*piece, true);
  const FullDressUi* tile = tileAt(_fullDressUi, p);
  if (!tile) return;
  if (tile->state == FullDressUi::GloverCurrentState::Purchased) store(keys::kSelectedFullDress, p);
  const CameraAngles& a = _CameraAngle;
  moveCamera(a.FullDressCameraAngle, a.FullDressCameraRotaion, a.FullDressCamera_FOV);
}

}  // namespace tf::garage
