#include "garage/GlovesUi.h"

#include "garage/OutfitTile.h"

namespace tf::garage {

void GlovesUi::describe(ClassBuilder<GlovesUi>& c) {
  c.field("PurchasedGloves", &GlovesUi::PurchasedGloves)
      .field("TextPrice", &GlovesUi::TextPrice)
      .field("imageGlovesBackground", &GlovesUi::imageGlovesBackground)
      .field("imageGloves", &GlovesUi::imageGloves)
      .field("imageLabel", &GlovesUi::imageLabel)
      .field("BuyButton", &GlovesUi::BuyButton)
      .field("Purchased", &GlovesUi::Purchased)
      .field("UnPurchased", &GlovesUi::UnPurchased)
      .field("Defaultstate", &GlovesUi::Defaultstate)
      .field("InspectButton", &GlovesUi::InspectButton)
      .field("index", &GlovesUi::index)
      .field("_gloves", &GlovesUi::_gloves)
      .field("state", &GlovesUi::state)
      .op("Initialize", &GlovesUi::Initialize)
      .op("Refresh", &GlovesUi::Refresh);
}

void GlovesUi::awake() { UnPurchased = spriteOf(imageGloves); }

void GlovesUi::Initialize() {
  drawTile({TextPrice, imageGlovesBackground, imageGloves, imageLabel, BuyButton}, PurchasedGloves,
           {_gloves.GlovePrice, _gloves.GloveImage, _gloves.GloveBackGround, _gloves.GloveLabel});
  if (PurchasedGloves) Refresh();
}

void GlovesUi::Refresh() {
  showStateBackground(imageGlovesBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
