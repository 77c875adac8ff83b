/*
 * Draws the pants tile from its record and its owned flag, then lets the state choose the
 * background of an owned one.
 */
#include "garage/PantsUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

void PantsUi::describe(ClassBuilder<PantsUi>& c) {
  c.TF_STATE(PurchasedPants)
      .TF_FIELD(TextPrice)
      .TF_FIELD(imagePantsBackground)
      .TF_FIELD(imagePants)
      .TF_FIELD(imageLabel)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(BuyButton)
      .TF_FIELD(InspectButton)
      .TF_STATE(index)
      .TF_STATE(_pants)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

// Must run before Initialize, which replaces the placeholder picture with the piece's own.
void PantsUi::awake() { UnPurchased = spriteOf(imagePants); }

void PantsUi::Initialize() {
  drawTile({TextPrice, imagePantsBackground, imagePants, imageLabel, BuyButton}, PurchasedPants,
           {_pants.PantPrice, _pants.PantImage, _pants.PantBackground, _pants.PantLabel});
  // Only for an owned tile: Refresh would replace the record's background that drawTile has just
  // set on any other.
  if (PurchasedPants) Refresh();
}

void PantsUi::Refresh() {
  showStateBackground(imagePantsBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
