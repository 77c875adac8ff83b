#include "garage/PantsUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void PantsUi::describe(ClassBuilder<PantsUi>& c) {
  c.field("PurchasedPants", &PantsUi::PurchasedPants)
      .field("TextPrice", &PantsUi::TextPrice)
      .field("imagePantsBackground", &PantsUi::imagePantsBackground)
      .field("imagePants", &PantsUi::imagePants)
      .field("imageLabel", &PantsUi::imageLabel)
      .field("Purchased", &PantsUi::Purchased)
      .field("UnPurchased", &PantsUi::UnPurchased)
      .field("Defaultstate", &PantsUi::Defaultstate)
      .field("BuyButton", &PantsUi::BuyButton)
      .field("InspectButton", &PantsUi::InspectButton)
      .field("index", &PantsUi::index)
      .field("_pants", &PantsUi::_pants)
      .field("state", &PantsUi::state)
      .op("Initialize", &PantsUi::Initialize)
      .op("Refresh", &PantsUi::Refresh);
}

void PantsUi::awake() { UnPurchased = spriteOf(imagePants); }

void PantsUi::Initialize() {
  drawTile({TextPrice, imagePantsBackground, imagePants, imageLabel, BuyButton}, PurchasedPants,
           {_pants.PantPrice, _pants.PantImage, _pants.PantBackground, _pants.PantLabel});
  if (PurchasedPants) Refresh();
}

void PantsUi::Refresh() {
  showStateBackground(imagePantsBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
