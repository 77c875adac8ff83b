/*
 * Draws a full dress tile in the shop and picks its background by state. Initialize depends on
 * _fullDress and PurchasedFullDress being set beforehand, while Refresh needs only the state and
 * the sprites.
 */
#include "garage/FullDressUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

// The TF_STATE members are the ones code fills in: awake sets UnPurchased, the grid builder the
// other three.
void FullDressUi::describe(ClassBuilder<FullDressUi>& c) {
  c.TF_STATE(PurchasedFullDress)
      .TF_FIELD(TextPrice)
      .TF_FIELD(imageFullDressBackground)
      .TF_FIELD(imageFullDress)
      .TF_FIELD(imageLabel)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(BuyButton)
      .TF_FIELD(InspectButton)
      .TF_STATE(index)
      .TF_STATE(_fullDress)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

void FullDressUi::awake() { UnPurchased = spriteOf(imageFullDress); }

void FullDressUi::Initialize() {
  drawTile({TextPrice, imageFullDressBackground, imageFullDress, imageLabel, BuyButton}, PurchasedFullDress,
           {_fullDress.FullDressPrice, _fullDress.FullDressImage, _fullDress.FullDressBackground, _fullDress.FullDressLabel});
  // An unowned piece keeps what drawTile gave it, as Refresh is not called for it here.
  if (PurchasedFullDress) Refresh();
}

void FullDressUi::Refresh() {
  showStateBackground(imageFullDressBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
