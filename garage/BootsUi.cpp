#include "garage/BootsUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void BootsUi::describe(ClassBuilder<BootsUi>& c) {
  c.field("PurchasedBoot", &BootsUi::PurchasedBoot)
      .field("TextPrice", &BootsUi::TextPrice)
      .field("imageBootsBackground", &BootsUi::imageBootsBackground)
      .field("imageBoots", &BootsUi::imageBoots)
      .field("imageLabel", &BootsUi::imageLabel)
      .field("Purchased", &BootsUi::Purchased)
      .field("UnPurchased", &BootsUi::UnPurchased)
      .field("Defaultstate", &BootsUi::Defaultstate)
      .field("InspectButton", &BootsUi::InspectButton)
      .field("BuyButton", &BootsUi::BuyButton)
      .field("bootindex", &BootsUi::bootindex)
      .field("_boots", &BootsUi::_boots)
      .field("state", &BootsUi::state)
      .op("Initialize", &BootsUi::Initialize)
      .op("Refresh", &BootsUi::Refresh);
}

void BootsUi::awake() { UnPurchased = spriteOf(imageBoots); }

void BootsUi::Initialize() {
  drawTile({TextPrice, imageBootsBackground, imageBoots, imageLabel, BuyButton}, PurchasedBoot,
           {_boots.BootPrice, _boots.BootImage, _boots.BootBackground, _boots.BootLabel});
  if (PurchasedBoot) Refresh();
}

void BootsUi::Refresh() {
  showStateBackground(imageBootsBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
