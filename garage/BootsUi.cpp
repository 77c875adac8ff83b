/*
 * Fills in a boots tile of the shop from the record the grid builder has put into it. The builder
 * sets bootindex, _boots and PurchasedBoot, then calls Initialize, which draws the tile and goes
 * on to Refresh for an owned pair.
 */
#include "garage/BootsUi.h"

#include "garage/OutfitTile.h"
#include "platform/core/Describe.h"

namespace tf::garage {

void BootsUi::describe(ClassBuilder<BootsUi>& c) {
  c.TF_STATE(PurchasedBoot)
      .TF_FIELD(TextPrice)
      .TF_FIELD(imageBootsBackground)
      .TF_FIELD(imageBoots)
      .TF_FIELD(imageLabel)
      .TF_FIELD(Purchased)
      .TF_STATE(UnPurchased)
      .TF_FIELD(Defaultstate)
      .TF_FIELD(InspectButton)
      .TF_FIELD(BuyButton)
      .TF_STATE(bootindex)
      .TF_STATE(_boots)
      .TF_FIELD(state)
      .TF_OP(Initialize)
      .TF_OP(Refresh);
}

// Takes the sprite before Initialize hands imageBoots to drawTile together with the record's own
// picture.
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
