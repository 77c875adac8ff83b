#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

enum class LightType { Directional, Point };

// The sun (a directional light shining along its object's forward, -Z) or a lamp
// that lights what is within range metres of it. Switched with setEnabled.
class Light : public Component {
 public:
  TF_COMPONENT(Light);
  LightType type = LightType::Directional;
  Color color{1, 0.96f, 0.9f, 1};
  float intensity = 1;
  float range = 10;     // metres, point lights
  bool shadows = true;  // directional lights: soft shadows from the first one that has them

  Vec3 direction() const;  // where the light travels, world space

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf

TF_ENUM(tf::LightType, "Directional", "Point");
