// Buying pieces: coins for the five single kinds, diamonds for full dresses. A
// purchase pays from the balance in the store at that moment and shows the new
// balance at once; a balance short of the price shows the notice and changes nothing.
#include <string>

#include "garage/OutfitKeys.h"
#include "garage/OutfitTile.h"
#include "garage/PlayerSelectionInterface.h"
#include "levelplay/PlayerData.h"
#include "platform/core/Object.h"

namespace tf::garage {

namespace {

namespace keys = outfitkeys;
using Shop = PlayerSelectionInterface;

// One currency: the shop's working copy of it, its key and the label that shows it.
struct Purse {
  int Shop::*balance;
  const char* key;
  Ref<ui::Text> Shop::*label;
};

const Purse kCoinPurse{&Shop::TotalCoins, playerdata::kCoins, &Shop::TotalCoinsText};
const Purse kDiamondPurse{&Shop::TotalDiamonds, keys::kDiamonds, &Shop::TotalDiamondsText};

constexpr float kNoticeSeconds = 4;

template <class Tile>
void buy(Shop& shop, const std::vector<Ref<Tile>>& tiles, int number, const char* pricePrefix, const char* recordKey,
         const Purse& purse) {
  shop.ButtonSFX();
  const int p = number - 1;
  const std::string priceKey = pricePrefix + std::to_string(p);
  int& balance = shop.*purse.balance;
  balance = shop.stored(purse.key);
  const int price = shop.stored(priceKey);
  if (balance < price) {
    shop.NotEnoughCash();
    return;
  }
  Tile* tile = tileAt(tiles, p);
  if (!tile) return;
  if (ui::Button* b = tile->BuyButton.get()) b->object().setActive(false);
  tile->state = decltype(tile->state)::Purchased;
  tile->Refresh();
  shop.store(purse.key, balance - price);
  balance = shop.stored(purse.key);
  shop.store(priceKey, 0);
  shop.store(recordKey, number);
  if (ui::Text* label = (shop.*purse.label).get()) label->text = std::to_string(balance);
}

}  // namespace

void PlayerSelectionInterface::BuyGlove(int Index) {
  buy(*this, _glovesUi, Index, keys::kGlovesPrice, keys::kBuyGlove, kCoinPurse);
}

void PlayerSelectionInterface::BuyHelmet(int Index) {
  buy(*this, _helmetui, Index, keys::kHelmetsPrice, keys::kBuyHelmet, kCoinPurse);
}

void PlayerSelectionInterface::BuyJacket(int index) {
  buy(*this, _jacketUi, index, keys::kJacketsPrice, keys::kBuyJacket, kCoinPurse);
}

void PlayerSelectionInterface::BuyPants(int index) {
  buy(*this, _pantUi, index, keys::kPantsPrice, keys::kBuyPant, kCoinPurse);
}

void PlayerSelectionInterface::BuyBoot(int index) {
  buy(*this, _bootsUi, index, keys::kBootsPrice, keys::kBuyBoot, kCoinPurse);
}

void PlayerSelectionInterface::BuyFullDress(int index) {
  buy(*this, _fullDressUi, index, keys::kFullDressPrice, keys::kBuyFullDress, kDiamondPurse);
}

void PlayerSelectionInterface::NotEnoughCash() {
  if (NotEnoughtCash) NotEnoughtCash->setActive(true);
  startRoutine(NoutENoughCashWaiting());
}

Routine PlayerSelectionInterface::NoutENoughCashWaiting() {
  co_await wait(kNoticeSeconds);
  // Each refusal waits on its own; the first to finish hides the notice.
  if (NotEnoughtCash) NotEnoughtCash->setActive(false);
}

}  // namespace tf::garage
