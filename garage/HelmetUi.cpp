/*
 * Draws a helmet tile from the record, owned flag and state given to it before Initialize, and
 * redraws its background on Refresh.
 */
#include "garage/HelmetUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

void HelmetUi::describe(ClassBuilder<HelmetUi>& c) {
  c.TF_STATE(PurchasedHelmet)
      .TF_FIELD(HelmetPrice)
      .TF_FIELD(imageHelmetBackground)
      .TF_FIELD(imageHelmet)
      .TF_FIELD(imageLabel)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(InspectButton)
      .TF_FIELD(BuyButton)
      .TF_STATE(index)
      .TF_STATE(_helmet)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

void HelmetUi::awake() { UnPurchased = spriteOf(imageHelmet); }

void HelmetUi::Initialize() {
  // Two members share the name HelmetPrice: the first is the tile's text, the one inside _helmet
  // the number to show in it.
  drawTile({HelmetPrice, imageHelmetBackground, imageHelmet, imageLabel, BuyButton}, PurchasedHelmet,
           {_helmet.HelmetPrice, _helmet.HelmetImage, _helmet.HelmetBackGround, _helmet.HelmetLabel});
  if (PurchasedHelmet) Refresh();
}

void HelmetUi::Refresh() {
  // Only the background is handled here; price, label and picture stay as Initialize left them.
  showStateBackground(imageHelmetBackground, static_cast<int>(state), Defaultstate, UnPurchased, Purchased);
}

}  // namespace tf::garage
