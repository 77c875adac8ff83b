/*
 * Draws a gloves tile from its copied record, then lets the state choose the background of an
 * owned pair. The owned flag and the state are separate members, so whoever marks a pair as owned
 * has to set both.
 */
#include "garage/GlovesUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

void GlovesUi::describe(ClassBuilder<GlovesUi>& c) {
  c.TF_STATE(PurchasedGloves)
      .TF_FIELD(TextPrice)
      .TF_FIELD(imageGlovesBackground)
      .TF_FIELD(imageGloves)
      .TF_FIELD(imageLabel)
      .TF_FIELD(BuyButton)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(InspectButton)
      .TF_STATE(index)
      .TF_STATE(_gloves)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

void GlovesUi::awake() { UnPurchased = spriteOf(imageGloves); }

void GlovesUi::Initialize() {
  drawTile({TextPrice, imageGlovesBackground, imageGloves, imageLabel, BuyButton}, PurchasedGloves,
           {_gloves.GlovePrice, _gloves.GloveImage, _gloves.GloveBackGround, _gloves.GloveLabel});
  if (PurchasedGloves) Refresh();
}

void GlovesUi::Refresh() {
  // The state goes over as its number: 0 for Available, 1 for UnAvaliable, 2 for Purchased.
  showStateBackground(imageGlovesBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
