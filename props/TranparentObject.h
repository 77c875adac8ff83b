#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"

namespace tf {

// Turns an object see-through while the player is inside (a tunnel the camera looks into).
// The first player collider to leave turns it opaque again, even while others stay.
class TranparentObject : public Component {
 public:
  TF_COMPONENT(TranparentObject);
  ObjectRef DefaultObjet;
  Asset<Material> Default;
  Asset<Material> Transparent;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void wear(const Asset<Material>& material);
};

}  // namespace tf
