#include "garage/HelmetUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void HelmetUi::describe(ClassBuilder<HelmetUi>& c) {
  c.field("PurchasedHelmet", &HelmetUi::PurchasedHelmet)
      .field("HelmetPrice", &HelmetUi::HelmetPrice)
      .field("imageHelmetBackground", &HelmetUi::imageHelmetBackground)
      .field("imageHelmet", &HelmetUi::imageHelmet)
      .field("imageLabel", &HelmetUi::imageLabel)
      .field("Purchased", &HelmetUi::Purchased)
      .field("UnPurchased", &HelmetUi::UnPurchased)
      .field("Defaultstate", &HelmetUi::Defaultstate)
      .field("InspectButton", &HelmetUi::InspectButton)
      .field("BuyButton", &HelmetUi::BuyButton)
      .field("index", &HelmetUi::index)
      .field("_helmet", &HelmetUi::_helmet)
      .field("state", &HelmetUi::state)
      .op("Initialize", &HelmetUi::Initialize)
      .op("Refresh", &HelmetUi::Refresh);
}

void HelmetUi::awake() { UnPurchased = spriteOf(imageHelmet); }

void HelmetUi::Initialize() {
  drawTile({HelmetPrice, imageHelmetBackground, imageHelmet, imageLabel, BuyButton}, PurchasedHelmet,
           {_helmet.HelmetPrice, _helmet.HelmetImage, _helmet.HelmetBackGround, _helmet.HelmetLabel});
  if (PurchasedHelmet) Refresh();
}

void HelmetUi::Refresh() {
  showStateBackground(imageHelmetBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
