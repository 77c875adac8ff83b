/*
 * Reads the saved choices into counters and uses them as list indices to dress the rider and
 * connect the rider's joints to the bike. GetLedger has to run before SelectedPlayer, which looks
 * only at the counters and never at the store. Dressing starts from a state with every outfit
 * piece hidden and then shows one piece per list.
 */
#include "bike/SelectedBikeCharacter.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

namespace {

// The element `index` of `list`, or null when the index is outside it.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  // The index is tested for being negative before the cast to size_t, which would turn -1 into a
  // huge number.
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void FullDress::describeRecord(Fields<FullDress>& f) {
  f.TF_FIELD(Helmet).TF_FIELD(Gloves).TF_FIELD(jacket).TF_FIELD(Pants).TF_FIELD(Shoes);
}

void PlayerSpecs::describeRecord(Fields<PlayerSpecs>& f) {
  f.TF_FIELD(Bike)
      .TF_FIELD(SelectedPlayer)
      .TF_FIELD(Gloves)
      .TF_FIELD(Heads)
      .TF_FIELD(Jackets)
      .TF_FIELD(Pants)
      .TF_FIELD(Shoes)
      .TF_FIELD(_fullDress)
      .TF_FIELD(leftHand)
      .TF_FIELD(rightHand)
      .TF_FIELD(leftFoot)
      .TF_FIELD(rightFoot)
      .TF_FIELD(hips);
}

void SelectedBikeCharacter::describe(ClassBuilder<SelectedBikeCharacter>& c) {
  c.TF_STATIC(instance)
      .TF_STATE(Player)
      .TF_STATE(LevelCounter)
      .TF_FIELD(ModeCounter)
      .TF_FIELD(BikeCounter)
      .TF_STATE(PlayerCounter)
      .TF_STATE(GloveCounter)
      .TF_STATE(HeadsCounter)
      .TF_STATE(JacketsCounter)
      .TF_STATE(PantsCounter)
      .TF_STATE(ShoesCounter)
      .TF_FIELD(FullDressCounter)
      .TF_FIELD(Motorcycle_Controller)
      .TF_FIELD(_PlayerSpecs)
      .TF_OP(GetLedger)
      .TF_OP(SelectedPlayer);
}

void SelectedBikeCharacter::start() {
  instance = this;
  GetLedger();
  SelectedPlayer();
}

void SelectedBikeCharacter::GetLedger() {
  const Store* store = runtime().service<Store>();
  // Without a store each choice is 0, the first entry of its list.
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
  // Pieces of all the characters are hidden, not just the chosen one's, so a second call with
  // other counters leaves nothing of the old outfit on show.
  for (const PlayerSpecs& entry : _PlayerSpecs)
    for (const auto* pieces : {&entry.Gloves, &entry.Heads, &entry.Jackets, &entry.Pants, &entry.Shoes})
      for (const ObjectRef& piece : *pieces) setShown(piece, false);

  const PlayerSpecs* s = at(_PlayerSpecs, PlayerCounter);
  // With no such character the pieces stay hidden and the bike keeps the joints it had.
  if (!s) return;
  setShown(s->SelectedPlayer, true);
  // The member of the same name hides the class inside this scope, hence the tf:: in front.
  tf::Motorcycle_Controller* bike = Motorcycle_Controller.get();
  if (!bike) return;
  // The joints are handed over before the pieces are looked up, so a bad outfit index cannot leave
  // the bike without its rider's joints.
  bike->leftHand = s->leftHand;
  bike->rightHand = s->rightHand;
  bike->leftFoot = s->leftFoot;
  bike->rightFoot = s->rightFoot;
  bike->hips = s->hips;
  // An index past a list stops the dressing there; what was shown before stays.
  const std::pair<const std::vector<ObjectRef>*, int> chosen[] = {
      {&s->Gloves, GloveCounter}, {&s->Heads, HeadsCounter}, {&s->Jackets, JacketsCounter},
      {&s->Pants, PantsCounter},  {&s->Shoes, ShoesCounter}};
  // The order matters when an index is bad: with 5 jackets and JacketsCounter at 7, gloves and
  // helmet are shown, but pants and shoes stay hidden.
  for (const auto& [list, index] : chosen) {
    const ObjectRef* piece = at(*list, index);
    if (!piece) return;
    setShown(*piece, true);
  }
  // Reached only when all five indices were in range; otherwise Player keeps its earlier value.
  Player = s->SelectedPlayer;
}

}  // namespace tf
