#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"

namespace tf {

// The level's follow camera: trails the rider from behind and above with damped
// height and heading, and stares at the wreck once the rider has crashed.
class SmoothFollow : public Component {
 public:
  TF_COMPONENT(SmoothFollow);
  ObjectRef target;           // the bike's Bodyinner
  float distance = 10;        // metres behind the target
  float height = 5;           // metres above the target
  static inline Ref<SmoothFollow> ins;
  float heightDamping = 2;    // per second
  float rotationDamping = 3;  // per second
  Ref<Camera> childCamera;
  Vec3 DeafultRotaion{0};     // Euler degrees given to the target by SetCamera
  Vec3 DeafultPosition{0};    // offset added to the target by SetCamera

  void SetCamera();
  void ChangeCameraAngleTop() { height = 10; }
  void ChangeCameraAngleNormal() { height = 3; }
  void ChangeCameraDistanceZoomOut() { distance = 22; }
  void ChangeCameraDistanceZoomIn() { distance = 12; }
  void camerasssZoomOut();
  void camerasssZoomIN();
  void camerasssDisOut();
  void zooomOutdissss();
  void camerasssDisIN();
  void zooomdissss();
  void camerasssZoomOutFieldOfView();
  void camerasssZoomInFieldOfView();

 protected:
  void start() override;
  void lateUpdate() override;
  void onDestroy() override;
};

}  // namespace tf
