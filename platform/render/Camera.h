#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

enum class CameraClear { Sky, SolidColor, DepthOnly };

// A view into the scene. Cameras draw in order of depth, lowest first; a camera
// that clears only depth draws over the ones before it (a weapon or HUD camera).
class Camera : public Component {
 public:
  TF_COMPONENT(Camera);
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;  // metres
  float farClipPlane = 1000;
  CameraClear clearFlags = CameraClear::Sky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;
  Vec4 viewportRect{0, 0, 1, 1};  // x, y, width, height as fractions of the screen, from the bottom-left

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // The camera of the scene the player looks through: the one tagged "MainCamera",
  // else the lowest depth; null when the scene has none enabled.
  static Camera* main(Scene& scene);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf

TF_ENUM(tf::CameraClear, "Sky", "SolidColor", "DepthOnly");
