#pragma once
#include <cstdint>

#include "garage/OutfitRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::garage {

// The shop's tile for one pair of gloves: picture, label, price or owned look, and the buy and
// inspect buttons that the grid builder connects to the shop.
class GlovesUi : public Component {
 public:
  TF_COMPONENT(GlovesUi);
  enum class GloverCurrentState : int32_t { Available, UnAvaliable, Purchased };

  bool PurchasedGloves = false;  // set by the grid builder before Initialize
  Ref<ui::Text> TextPrice;
  Ref<ui::Image> imageGlovesBackground;
  Ref<ui::Image> imageGloves;
  Ref<ui::Image> imageLabel;
  Ref<ui::Button> BuyButton;
  Asset<ui::Sprite> Purchased;
  Asset<ui::Sprite> UnPurchased;  // the placeholder picture, taken on creation
  Asset<ui::Sprite> Defaultstate;
  Ref<ui::Button> InspectButton;
  int index = 0;  // the piece's list position plus 1
  Gloves _gloves;
  GloverCurrentState state = GloverCurrentState::Available;

  void Initialize();
  void Refresh();

 protected:
  void awake() override;
};

}  // namespace tf::garage

TF_ENUM(tf::garage::GlovesUi::GloverCurrentState, "Available", "UnAvaliable", "Purchased");
