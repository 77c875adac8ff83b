#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "props/SmoothFollow.h"

namespace tf {

// A view volume: when the bike enters it the camera takes a new field of view,
// follow distance, height and viewing direction, until another volume changes them.
class CameraViewChanges : public Component {
 public:
  TF_COMPONENT(CameraViewChanges);
  Ref<Camera> MainCamera;
  Ref<tf::SmoothFollow> SmoothFollow;
  float FieldofView = 60;      // degrees, vertical
  float Distance = 10;         // metres
  float Height = 5;            // metres
  Vec3 RotationDefault{0};     // Euler degrees given to the follow target

  void CheckView();
  void ChangeFieldofView();
  void onTriggerEnter(Collider& other) override;

 protected:
  void start() override;
};

}  // namespace tf
