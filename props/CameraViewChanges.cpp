/*
 * Finds the race's main camera and its follow component once at start, then writes this volume's
 * view settings into both when a collider tagged Player or Bike enters.
 */
#include "props/CameraViewChanges.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "race/RaceControl.h"

namespace tf {

void CameraViewChanges::describe(ClassBuilder<CameraViewChanges>& c) {
  c.TF_STATE(MainCamera)
      .TF_STATE(SmoothFollow)
      .TF_FIELD(FieldofView)
      .TF_FIELD(Distance)
      .TF_FIELD(Height)
      .TF_FIELD(RotationDefault)
      .TF_OP(CheckView)
      .TF_OP(ChangeFieldofView);
}

void CameraViewChanges::start() {
  RaceControl* race = RaceControl::in(scene());
  if (!race) return;
  MainCamera = race->mainCamera();
  if (Camera* cam = MainCamera.get()) SmoothFollow = cam->object().getComponent<tf::SmoothFollow>();
}

void CameraViewChanges::CheckView() {
  Camera* cam = MainCamera.get();
  tf::SmoothFollow* follow = SmoothFollow.get();
  // Both must exist before anything is written, so the view is never half applied.
  if (!cam || !follow) return;
  cam->fieldOfView = FieldofView;
  follow->distance = Distance;
  follow->height = Height;
  follow->DeafultRotaion = RotationDefault;
  // Comes last because SetCamera reads the DeafultRotaion assigned just above. It also shifts the
  // follow target by DeafultPosition, on each call.
  follow->SetCamera();
}

void CameraViewChanges::ChangeFieldofView() {
  if (Camera* cam = MainCamera.get()) cam->fieldOfView = FieldofView;
}

void CameraViewChanges::onTriggerEnter(Collider& other) {
  const Object& o = other.object();
  if (o.compareTag("Player") || o.compareTag("Bike")) CheckView();
}

}  // namespace tf
