#include "garage/JacketUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void JacketUi::describe(ClassBuilder<JacketUi>& c) {
  c.field("PurchasedJacket", &JacketUi::PurchasedJacket)
      .field("JacketPrice", &JacketUi::JacketPrice)
      .field("imageJacketBackground", &JacketUi::imageJacketBackground)
      .field("imageJacket", &JacketUi::imageJacket)
      .field("imageLabel", &JacketUi::imageLabel)
      .field("Purchased", &JacketUi::Purchased)
      .field("UnPurchased", &JacketUi::UnPurchased)
      .field("Defaultstate", &JacketUi::Defaultstate)
      .field("BuyButton", &JacketUi::BuyButton)
      .field("InspectButton", &JacketUi::InspectButton)
      .field("index", &JacketUi::index)
      .field("_jacket", &JacketUi::_jacket)
      .field("state", &JacketUi::state)
      .op("Initialize", &JacketUi::Initialize)
      .op("Refresh", &JacketUi::Refresh);
}

void JacketUi::awake() { UnPurchased = spriteOf(imageJacket); }

void JacketUi::Initialize() {
  drawTile({JacketPrice, imageJacketBackground, imageJacket, imageLabel, BuyButton}, PurchasedJacket,
           {_jacket.JacketPrice, _jacket.JacketImage, _jacket.JacketBackground, _jacket.JacketLabel});
  if (PurchasedJacket) Refresh();
}

void JacketUi::Refresh() {
  showStateBackground(imageJacketBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
