#include "garage/FullDressUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void FullDressUi::describe(ClassBuilder<FullDressUi>& c) {
  c.field("PurchasedFullDress", &FullDressUi::PurchasedFullDress)
      .field("TextPrice", &FullDressUi::TextPrice)
      .field("imageFullDressBackground", &FullDressUi::imageFullDressBackground)
      .field("imageFullDress", &FullDressUi::imageFullDress)
      .field("imageLabel", &FullDressUi::imageLabel)
      .field("Purchased", &FullDressUi::Purchased)
      .field("UnPurchased", &FullDressUi::UnPurchased)
      .field("Defaultstate", &FullDressUi::Defaultstate)
      .field("BuyButton", &FullDressUi::BuyButton)
      .field("InspectButton", &FullDressUi::InspectButton)
      .field("index", &FullDressUi::index)
      .field("_fullDress", &FullDressUi::_fullDress)
      .field("state", &FullDressUi::state)
      .op("Initialize", &FullDressUi::Initialize)
      .op("Refresh", &FullDressUi::Refresh);
}

void FullDressUi::awake() { UnPurchased = spriteOf(imageFullDress); }

void FullDressUi::Initialize() {
  drawTile({TextPrice, imageFullDressBackground, imageFullDress, imageLabel, BuyButton}, PurchasedFullDress,
           {_fullDress.FullDressPrice, _fullDress.FullDressImage, _fullDress.FullDressBackground, _fullDress.FullDressLabel});
  if (PurchasedFullDress) Refresh();
}

void FullDressUi::Refresh() {
  showStateBackground(imageFullDressBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
