/*
 * Places the camera behind and above a target in lateUpdate, easing heading and height from the
 * camera's own current pose. SetCamera moves the target, and the distance methods change distance
 * and height, so their effect shows in the next lateUpdate. The field of view methods write to
 * childCamera directly.
 */
#include "props/SmoothFollow.h"

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
// Seconds after the call at which a gradual widening or narrowing takes one more step.
constexpr float kGradualMoments[18] = {0.1f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f, 0.55f, 0.6f,
                                       0.7f, 0.75f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
}  // namespace

void SmoothFollow::describe(ClassBuilder<SmoothFollow>& c) {
  c.TF_FIELD(target)
      .TF_FIELD(distance)
      .TF_FIELD(height)
      .TF_STATIC(ins)
      .TF_FIELD(heightDamping)
      .TF_FIELD(rotationDamping)
      .TF_FIELD(childCamera)
      .TF_FIELD(DeafultRotaion)
      .TF_FIELD(DeafultPosition)
      .TF_OP(SetCamera)
      .TF_OP(ChangeCameraAngleTop)
      .TF_OP(ChangeCameraAngleNormal)
      .TF_OP(ChangeCameraDistanceZoomOut)
      .TF_OP(ChangeCameraDistanceZoomIn)
      .TF_OP(camerasssZoomOut)
      .TF_OP(camerasssZoomIN)
      .TF_OP(camerasssDisOut)
      .TF_OP(zooomOutdissss)
      .TF_OP(camerasssDisIN)
      .TF_OP(zooomdissss)
      .TF_OP(camerasssZoomOutFieldOfView)
      .TF_OP(camerasssZoomInFieldOfView);
}

void SmoothFollow::start() { ins = this; }

void SmoothFollow::onDestroy() {
  // Drops the timed steps still pending. They are scheduled by name, so these strings must match
  // the ones passed to invoke.
  cancelInvoke("zooomOutdissss");
  cancelInvoke("zooomdissss");
}

void SmoothFollow::lateUpdate() {
  Object* t = target.get();
  if (!t) return;
  Transform& cam = transform();
  if (Motorcycle_Controller::crashed) {
    Transform* parent = t->transform().parent();
    // The wreck is found by its place among the children of the target's parent, so their order
    // matters. During a crash the camera keeps its position and only turns.
    if (Transform* wreck = parent ? parent->child(5) : nullptr) cam.lookAt(wreck->position());
    return;
  }
  const float dt = time().deltaTime;
  Vec3 targetPos = t->transform().position();
  float wantedHeading = t->transform().eulerAngles().y;
  float wantedHeight = targetPos.y + height;
  float heading = cam.eulerAngles().y;
  // deltaAngle takes the short way round: from 350 to 10 it is +20, and with damping 3 and a 0.02
  // s frame the heading moves on by 1.2. The clamp keeps a long frame from overshooting.
  heading += deltaAngle(heading, wantedHeading) * clamp01(rotationDamping * dt);
  float currentHeight = lerp(cam.position().y, wantedHeight, heightDamping * dt);
  Vec3 back = quatFromEuler({0, heading, 0}) * Vec3(0, 0, -1);  // forward turned by the heading
  Vec3 pos = targetPos - back * distance;
  pos.y = currentHeight;
  cam.setPosition(pos);
  // Must follow setPosition, since the direction to the target depends on where the camera now
  // stands.
  cam.lookAt(targetPos);
}

void SmoothFollow::SetCamera() {
  Object* t = target.get();
  if (!t) return;
  // The offset is added to the target's current position, so each call shifts it again, while the
  // rotation below is absolute.
  t->transform().setPosition(t->transform().position() + DeafultPosition);
  t->transform().setRotation(quatFromEuler(DeafultRotaion));
}

// Runs to its end within the call and can overshoot by up to one step: 14.5 ends at about 15.1. A
// distance of 15 or more is left alone.
void SmoothFollow::camerasssZoomOut() {
  while (distance < 15) distance += 0.2f;
}

void SmoothFollow::camerasssZoomIN() {
  while (distance > 11) distance -= 0.2f;
}

// Adds 0.21 at once and 18 timed steps of 0.11 over the next 1.4 seconds, 2.19 in all.
void SmoothFollow::camerasssDisOut() {
  height = 3;
  distance += 0.1f;
  distance += 0.11f;
  for (float at : kGradualMoments) invoke("zooomOutdissss", at);
}

void SmoothFollow::zooomOutdissss() {
  height = 3;
  distance += 0.11f;
}

// Takes off 0.11 at once and 1.98 through the timed steps, 2.09 in all.
void SmoothFollow::camerasssDisIN() {
  height = 4;
  distance -= 0.11f;
  for (float at : kGradualMoments) invoke("zooomdissss", at);
}

void SmoothFollow::zooomdissss() {
  height = 4;
  distance -= 0.11f;
}

// Both zooms blend within the call by the smoothed frame time. While paused that
// factor can be zero and the blend could never arrive, so the call then changes nothing
// rather than hanging the game.
void SmoothFollow::camerasssZoomOutFieldOfView() {
  Camera* c = childCamera.get();
  // The blend aims at 65 though the loop stops at 60, because a blend aimed at 60 itself would
  // slow down ever more as it came close.
  float f = clamp01(time().smoothDeltaTime);
  if (!c || f <= 0) return;
  while (c->fieldOfView < 60) c->fieldOfView = lerp(c->fieldOfView, 65.f, f);
}

void SmoothFollow::camerasssZoomInFieldOfView() {
  Camera* c = childCamera.get();
  // Mirrors the widening: it aims at 50 and stops at 55. With a factor of 0.02, the first step
  // from 60 gives 59.8.
  float f = clamp01(time().smoothDeltaTime);
  if (!c || f <= 0) return;
  while (c->fieldOfView > 55) c->fieldOfView = lerp(c->fieldOfView, 50.f, f);
}

}  // namespace tf
