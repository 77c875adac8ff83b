#include "bike/SelectedBikeCharacter.h"

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

namespace {

// The element `index` of `list`, or null when the index is outside it.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void SelectedBikeCharacter::describe(ClassBuilder<SelectedBikeCharacter>& c) {
  c.staticField("instance", &SelectedBikeCharacter::instance)
      .field("Player", &SelectedBikeCharacter::Player)
      .field("LevelCounter", &SelectedBikeCharacter::LevelCounter)
      .field("ModeCounter", &SelectedBikeCharacter::ModeCounter)
      .field("BikeCounter", &SelectedBikeCharacter::BikeCounter)
      .field("PlayerCounter", &SelectedBikeCharacter::PlayerCounter)
      .field("GloveCounter", &SelectedBikeCharacter::GloveCounter)
      .field("HeadsCounter", &SelectedBikeCharacter::HeadsCounter)
      .field("JacketsCounter", &SelectedBikeCharacter::JacketsCounter)
      .field("PantsCounter", &SelectedBikeCharacter::PantsCounter)
      .field("ShoesCounter", &SelectedBikeCharacter::ShoesCounter)
      .field("FullDressCounter", &SelectedBikeCharacter::FullDressCounter)
      .field("Motorcycle_Controller", &SelectedBikeCharacter::Motorcycle_Controller)
      .field("_PlayerSpecs", &SelectedBikeCharacter::_PlayerSpecs)
      .op("GetLedger", &SelectedBikeCharacter::GetLedger)
      .op("SelectedPlayer", &SelectedBikeCharacter::SelectedPlayer);
}

void SelectedBikeCharacter::start() {
  instance = this;
  GetLedger();
  SelectedPlayer();
}

void SelectedBikeCharacter::GetLedger() {
  const Store* store = runtime().service<Store>();
  auto read = [store](const char* key) { return store ? store->getInt(key) : 0; };
  PlayerCounter = read("SelectedPlayer");
  LevelCounter = read("Levels");
  GloveCounter = read("SelectedGlove");
  HeadsCounter = read("SelectedHelmet");
  JacketsCounter = read("SelectedJacket");
  ShoesCounter = read("SelectedBoot");
  PantsCounter = read("SelectedPant");
}

void SelectedBikeCharacter::SelectedPlayer() {
  for (const PlayerSpecs& entry : _PlayerSpecs)
    for (const auto* pieces : {&entry.Gloves, &entry.Heads, &entry.Jackets, &entry.Pants, &entry.Shoes})
      for (const ObjectRef& piece : *pieces) setShown(piece, false);

  const PlayerSpecs* s = at(_PlayerSpecs, PlayerCounter);
  if (!s) return;
  setShown(s->SelectedPlayer, true);
  tf::Motorcycle_Controller* bike = Motorcycle_Controller.get();
  if (!bike) return;
  bike->leftHand = s->leftHand;
  bike->rightHand = s->rightHand;
  bike->leftFoot = s->leftFoot;
  bike->rightFoot = s->rightFoot;
  bike->hips = s->hips;
  // An index past a list stops the dressing there; what was shown before stays.
  const std::pair<const std::vector<ObjectRef>*, int> chosen[] = {
      {&s->Gloves, GloveCounter}, {&s->Heads, HeadsCounter}, {&s->Jackets, JacketsCounter},
      {&s->Pants, PantsCounter},  {&s->Shoes, ShoesCounter}};
  for (const auto& [list, index] : chosen) {
    const ObjectRef* piece = at(*list, index);
    if (!piece) return;
    setShown(*piece, true);
  }
  Player = s->SelectedPlayer;
}

}  // namespace tf
