#pragma once
#include <string>
#include <vector>

#include "platform/content/Template.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf::garage {

// A level bike on show in the garage: the bike's own template, built below this object
// with everything but its meshes switched off before any of it wakes, so the garage
// shows exactly the bike that is ridden without a body, joint, sound or controller of
// it running. The parts listed (its riders) stay hidden.
class BikeStand : public Component {
 public:
  TF_COMPONENT(BikeStand);
  Asset<Template> model;
  std::vector<std::string> hiddenParts;  // paths below the model's root ("RiderA")

  Object* shown() const { return shown_.get(); }

 protected:
  void awake() override;

 private:
  ObjectRef shown_;
};

}  // namespace tf::garage
