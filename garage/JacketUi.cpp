/*
 * Draws a jacket tile: awake keeps the placeholder sprite, Initialize draws the record, and
 * Refresh sets the background that goes with the state.
 */
#include "garage/JacketUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

void JacketUi::describe(ClassBuilder<JacketUi>& c) {
  c.TF_STATE(PurchasedJacket)
      .TF_FIELD(JacketPrice)
      .TF_FIELD(imageJacketBackground)
      .TF_FIELD(imageJacket)
      .TF_FIELD(imageLabel)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(BuyButton)
      .TF_FIELD(InspectButton)
      .TF_STATE(index)
      .TF_STATE(_jacket)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

void JacketUi::awake() { UnPurchased = spriteOf(imageJacket); }

void JacketUi::Initialize() {
  drawTile({JacketPrice, imageJacketBackground, imageJacket, imageLabel, BuyButton}, PurchasedJacket,
           {_jacket.JacketPrice, _jacket.JacketImage, _jacket.JacketBackground, _jacket.JacketLabel});
  // Comes after drawTile, which is given the same background image, so for an owned jacket the
  // state's background is applied last.
  if (PurchasedJacket) Refresh();
}

void JacketUi::Refresh() {
  // The cast lets one helper serve tile classes that each have their own state enumeration.
  showStateBackground(imageJacketBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
