/*
 * Adds zoom to the camera's field of view in each late update without the additions piling up.
 */
#include "props/CameraZoom.h"

#include "platform/anim/Animator.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace tf {

void CameraZoom::describe(ClassBuilder<CameraZoom>& c) { c.TF_FIELD(zoom).TF_OP(BrakeViewDone); }

void CameraZoom::lateUpdate() {
  Camera* camera = object().getComponent<Camera>();
  if (!camera) return;
  // A value this did not write itself becomes the new base: with zoom 5, a base of 60 gives 65,
  // and a later 50 gives 55.
  if (camera->fieldOfView != written_) base_ = camera->fieldOfView;
  camera->fieldOfView = base_ + zoom;
  written_ = camera->fieldOfView;
}

void CameraZoom::BrakeViewDone() {
  if (Animator* animator = object().getComponent<Animator>()) animator->setBool("speedIncrease", false);
}

}  // namespace tf
