#pragma once
#include <cstdint>

#include "garage/OutfitRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::garage {

// The shop's tile for one helmet: picture, label, price or owned look, and the buy and
// inspect buttons that the grid builder connects to the shop.
class HelmetUi : public Component {
 public:
  TF_COMPONENT(HelmetUi);
  enum class GloverCurrentState : int32_t { Available, UnAvaliable, Purchased };

  bool PurchasedHelmet = false;  // set by the grid builder before Initialize
  Ref<ui::Text> HelmetPrice;
  Ref<ui::Image> imageHelmetBackground;
  Ref<ui::Image> imageHelmet;
  Ref<ui::Image> imageLabel;
  Asset<ui::Sprite> Purchased;
  Asset<ui::Sprite> UnPurchased;  // the placeholder picture, taken on creation
  Asset<ui::Sprite> Defaultstate;
  Ref<ui::Button> InspectButton;
  Ref<ui::Button> BuyButton;
  int index = 0;  // the piece's list position plus 1
  Helmets _helmet;
  GloverCurrentState state = GloverCurrentState::Available;

  void Initialize();
  void Refresh();

 protected:
  void awake() override;
};

}  // namespace tf::garage

TF_ENUM(tf::garage::HelmetUi::GloverCurrentState, "Available", "UnAvaliable", "Purchased");
