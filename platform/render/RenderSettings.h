#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

enum class FogMode { Off, Linear, Exponential };

// The look of a scene's air and sky; one per scene (the first enabled one counts).
// A scene without one gets these defaults: a blue sky fading to a hazy horizon.
class RenderSettings : public Component {
 public:
  TF_COMPONENT(RenderSettings);
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.72f, 0.80f, 0.88f, 1};
  float fogDensity = 0.01f;  // per metre, exponential fog
  float fogStart = 40;       // metres, linear fog
  float fogEnd = 400;
  Color ambientColor{0.42f, 0.46f, 0.55f, 1};  // light from the sky on every surface
  Color skyTopColor{0.22f, 0.45f, 0.85f, 1};
  Color skyHorizonColor{0.72f, 0.80f, 0.88f, 1};
  Color skyGroundColor{0.35f, 0.33f, 0.30f, 1};

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf

TF_ENUM(tf::FogMode, "Off", "Linear", "Exponential");
