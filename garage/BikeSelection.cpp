/*
 * Runs the garage screen: browsing bikes, buying them with coins, and moving between the bike,
 * level and main menu screens. The saved store holds the lasting prices and coins; BikePrice in
 * the bike table and TotalCoins are working copies that must be refreshed from it. BikeCount picks
 * the bike for browsing, buying and selecting alike, and is also the number in its price key.
 * Screen changes set _BikeStates first and then call UpdateUi, which derives the visible panels
 * from it. The level screen is reached by class and member name.
 */
#include "garage/BikeSelection.h"

#include "garage/BikeKeys.h"
#include "garage/MenuLink.h"
#include "garage/NamedController.h"
#include "levelplay/PlayerData.h"
#include "platform/anim/Animation.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "services/CustomAnalytics.h"

namespace tf::garage {

namespace {

constexpr const char* kLevelSelectionClass = "LevelSelectionHandler";
constexpr const char* kPurchased = "Purchased";

// An empty reference is skipped, so a scene may leave a panel unset.
void setShown(const ObjectRef& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void BikeSelection::BikesSelection::describeRecord(Fields<BikesSelection>& f) {
  f.TF_FIELD(BikeName)
      .TF_FIELD(Bike)
      .TF_FIELD(BikePrice)
      .TF_FIELD(CameraPosition)
      .TF_FIELD(CameraRotation)
      .TF_FIELD(Camera_FOV)
      .TF_FIELD(_bikeSpecification);
}

void BikeSelection::describe(ClassBuilder<BikeSelection>& c) {
  c.TF_FIELD(_BikeStates)
      .TF_FIELD(_BikeUpgradationState)
      .TF_FIELD(TotalCoinsText)
      .TF_STATE(TotalCoins)
      .TF_FIELD(BikePriceText)
      .TF_FIELD(LockImage)
      .TF_FIELD(BikeSelectionButton)
      .TF_FIELD(BikeBuyButton)
      .TF_FIELD(BikeCamera)
      .TF_FIELD(BikeSelectionPannel)
      .TF_FIELD(LevelSelectionPannel)
      .TF_FIELD(BikeUpgradationPannel)
      .TF_FIELD(EngineUpgradePannel)
      .TF_FIELD(WheelsUpgradePannel)
      .TF_FIELD(FrontSuspensioUpgradePannel)
      .TF_FIELD(RareSuspensioUpgradePannel)
      .TF_FIELD(BodyUpgradePannel)
      .TF_FIELD(LoadingPannel)
      .TF_FIELD(_LevelSelection)
      .TF_FIELD(BikeCount)
      .TF_FIELD(TyreCount)
      .TF_FIELD(TexturesCount)
      .TF_FIELD(BikeUpgradeCount)
      .TF_FIELD(LevelCount)
      .TF_FIELD(_bikesSelection)
      .TF_OP(SetLedger)
      .TF_OP(GetLedger)
      .TF_OP(SelectBikeLeftArrow)
      .TF_OP(SelectBikeRightArrow)
      .TF_OP(BuyBike)
      .TF_OP(SelectBikeSelection)
      .TF_OP(SelectLevelSelection_State)
      .TF_OP(Back)
      .TF_OP(UpdateUi)
      .TF_OP(ButtonSFX)
      .TF_OP(ButtonBack)
      .TF_OP(SelectBike_State)
      .TF_OP(SelectBikeUpgrade_State);
}

// ---- start-up and the ledger --------------------------------------------------------

void BikeSelection::start() {
  showCoins();
  // Prices are seeded from the scene's table only once. On later visits the stored prices count,
  // so a bought bike keeps its 0.
  if (stored(bikekeys::kBikesSelection) == 0) {
    SetLedger();
    // Written after the prices, so the flag is not set before they are stored.
    store(bikekeys::kBikesSelection, 1);
  }
  // Runs on every start: it replaces the scene's prices in the table with the stored ones, which
  // showBike then uses to tell owned bikes from locked ones.
  GetLedger();
  // The bike on show is drawn as an arrow press would draw it, so that the lock, the
  // price and the buttons belong to it from the first frame; the camera stays where
  // the scene put it.
  showBike();
}

void BikeSelection::update() {
  // Coins can arrive while the garage is open (a rewarded video pays into the store).
  if (stored(playerdata::kCoins) != TotalCoins) showCoins();
  // The phone's back button is the back arrow, except once the loading panel shows: the
  // garage is then on its way out and a second back would only ask for the same load again.
  const Input* input = runtime().service<Input>();
  const Object* loading = LoadingPannel.get();
  if (input && input->pressedThisFrame(Key::Escape) && !(loading && loading->activeInHierarchy())) Back();
}

// Writes every table price over the stored one. Run before GetLedger has loaded the table, it puts
// bought bikes back to their scene price, which is why start guards it with the flag.
void BikeSelection::SetLedger() {
  for (size_t i = 0; i < _bikesSelection.size(); ++i) {
    const std::string key = bikekeys::priceKey(static_cast<int>(i));
    const int price = _bikesSelection[i].BikePrice;
    log("Bike Price" + std::to_string(price));
    store(key, price);
    log(std::to_string(stored(key)));
    log("i count" + std::to_string(i));
  }
}

void BikeSelection::GetLedger() {
  for (size_t i = 0; i < _bikesSelection.size(); ++i)
    _bikesSelection[i].BikePrice = stored(bikekeys::priceKey(static_cast<int>(i)));
}

// ---- browsing, buying, selecting ----------------------------------------------------

void BikeSelection::SelectBikeLeftArrow() {
  const int count = static_cast<int>(_bikesSelection.size());
  // Stepping left from 0 wraps to the end: with five bikes, to 4. An empty list gives -1, which
  // shownBike turns into null, so nothing is drawn or moved.
  if (--BikeCount < 0) BikeCount = count - 1;
  if (BikesSelection* bike = shownBike()) moveCamera(*bike);
  showBike();
}

void BikeSelection::SelectBikeRightArrow() {
  const int count = static_cast<int>(_bikesSelection.size());
  // With five bikes, 4 steps to 0. An empty list also gives 0, and shownBike still returns null
  // because the list has no entry 0.
  if (++BikeCount >= count) BikeCount = 0;
  if (BikesSelection* bike = shownBike()) moveCamera(*bike);
  showBike();
}

void BikeSelection::showBike() {
  BikesSelection* bike = shownBike();
  if (!bike) return;
  if (bike->Bike)
    if (Animation* turntable = bike->Bike->getComponent<Animation>()) turntable->setEnabled(true);
  // Done even when the bike's object or its turntable animation is absent.
  showOwnership(*bike);
}

// Draws from the table entry, not the store, so the entry's price must be up to date before the
// call. The select button stays visible but disabled for a bike not yet owned, while the buy
// button's whole object is hidden once it is.
void BikeSelection::showOwnership(const BikesSelection& bike) {
  const bool owned = bike.BikePrice == 0;
  if (ui::Image* lock = LockImage.get()) lock->setEnabled(!owned);
  if (ui::Text* price = BikePriceText.get()) price->text = owned ? kPurchased : std::to_string(bike.BikePrice);
  if (ui::Button* select = BikeSelectionButton.get()) select->setEnabled(owned);
  if (ui::Button* buy = BikeBuyButton.get()) buy->object().setActive(!owned);
}

void BikeSelection::moveCamera(const BikesSelection& bike) {
  Camera* camera = BikeCamera.get();
  if (!camera) return;
  Tweens& tweens = Tweens::of(runtime());
  // Position, rotation and field of view are tweened over the same time, so the three arrive
  // together.
  tweens.move(camera->object(), bike.CameraPosition, kCameraSeconds);
  tweens.rotate(camera->object(), bike.CameraRotation, kCameraSeconds);
  tweens.field(*camera, "fieldOfView", bike.Camera_FOV, kCameraSeconds);
}

void BikeSelection::BuyBike() {
  BikesSelection* bike = shownBike();
  if (!bike) return;
  // The balance in the store now: coins paid in since the garage opened (a rewarded
  // video, say) are spent, never overwritten by an older copy.
  TotalCoins = stored(playerdata::kCoins);
  // Having exactly the price is enough. An owned bike costs 0, so buying it again takes no coins
  // and stores the same 0.
  if (TotalCoins < bike->BikePrice) {
    log("Gurbait ai hui ha bhai tera pa ");
    return;
  }
  // With 500 coins and a price of 300, the label shows 200, the bike's price key becomes 0 and 200
  // is stored as the balance.
  TotalCoins -= bike->BikePrice;
  if (ui::Text* t = TotalCoinsText.get()) t->text = std::to_string(TotalCoins);
  const std::string key = bikekeys::priceKey(BikeCount);
  store(key, 0);
  store(playerdata::kCoins, TotalCoins);
  // The table entry must follow the store before showOwnership reads it; otherwise the lock and
  // the old price would stay on show.
  bike->BikePrice = stored(key);
  showOwnership(*bike);
}

void BikeSelection::SelectBikeSelection() {
  // Saves the catalogue index of the bike on show, the same number its price key uses.
  store(playerdata::kSelectedBike, BikeCount);
  CustomAnalytics::logLevelStarted(runtime(), "Weapon", BikeCount);
}

// ---- screens ------------------------------------------------------------------------

void BikeSelection::SelectLevelSelection_State() {
  Component* levels = levelSelection();
  // The state is passed as its name in text and set before the level screen's UpdateUi is called
  // below, so that call finds it in place. Without a level component the garage still switches its
  // own panels.
  if (levels) named::set(*levels, "_LevelState", Json("LevelSelection"));
  _BikeStates = BikeStates::levelSelection;
  UpdateUi();
  if (levels) named::call(*levels, "UpdateUi");
}

// Goes one screen back: levels or customization lead to the bikes, and the bikes lead to
// playerSelection, which UpdateUi turns into leaving for the main menu. With levels 2 steps away,
// two calls from the level screen start the exit.
void BikeSelection::Back() {
  ButtonBack();
  switch (_BikeStates) {
    case BikeStates::levelSelection:
      _BikeStates = BikeStates::BikeSelection;
      if (Component* levels = levelSelection())
        if (Object* start = named::objectIn(*levels, "SelectButton")) start->setActive(false);
      break;
    case BikeStates::BikeCustomization:
      _BikeStates = BikeStates::BikeSelection;
      break;
    case BikeStates::BikeSelection:
    case BikeStates::playerSelection:
      _BikeStates = BikeStates::playerSelection;
      break;
  }
  UpdateUi();
}

void BikeSelection::UpdateUi() {
  ButtonSFX();
  showCoins();
  // Both panels are hidden first and the state then shows at most one, so no case has to know
  // which was open before.
  setShown(LevelSelectionPannel, false);
  setShown(BikeSelectionPannel, false);
  switch (_BikeStates) {
    case BikeStates::BikeSelection:
      setShown(BikeSelectionPannel, true);
      break;
    case BikeStates::BikeCustomization:
      // Neither of the two panels is shown in this state.
      break;
    case BikeStates::levelSelection:
      setShown(LevelSelectionPannel, true);
      break;
    case BikeStates::playerSelection:
      setShown(LoadingPannel, true);
      // The load waits in a routine so that the loading panel just shown has time to appear. Each
      // UpdateUi call in this state starts another such routine.
      startRoutine(waitingback());
      break;
  }
}

Routine BikeSelection::waitingback() {
  co_await wait(kLeaveSeconds);
  runtime().loadScene("MainMenu");
}

void BikeSelection::ButtonSFX() { playMenuSound(scene(), "Button"); }

void BikeSelection::ButtonBack() { playMenuSound(scene(), "Back"); }

// ---- helpers ------------------------------------------------------------------------

BikeSelection::BikesSelection* BikeSelection::shownBike() {
  // BikeCount can be set from the scene and is -1 after a left step in an empty list, so it is
  // checked on every use. Callers must handle null.
  if (BikeCount < 0 || BikeCount >= static_cast<int>(_bikesSelection.size())) return nullptr;
  return &_bikesSelection[static_cast<size_t>(BikeCount)];
}

void BikeSelection::showCoins() {
  // Also brings TotalCoins level with the store, which ends the mismatch update looks for; the
  // label is then rewritten only when the balance changes again.
  TotalCoins = stored(playerdata::kCoins);
  if (ui::Text* t = TotalCoinsText.get()) t->text = std::to_string(TotalCoins);
}

// Null when the reference is unset or its object has no such component; callers test for it.
Component* BikeSelection::levelSelection() const {
  return _LevelSelection ? _LevelSelection->getComponent(kLevelSelectionClass) : nullptr;
}

int BikeSelection::stored(const std::string& key) const { return playerdata::getInt(runtime(), key); }

void BikeSelection::store(const std::string& key, int value) { playerdata::setInt(runtime(), key, value); }

}  // namespace tf::garage
