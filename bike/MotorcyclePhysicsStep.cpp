// The player's bike's physics step: the chassis's passive pieces (contact rays, levelling,
// the spin reset before each step), then throttle, brake and lean torques.
#include <algorithm>

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace tf {

namespace {

constexpr float kRearWheelTorque = 2400;  // N·m per second of fixed step

}  // namespace

void Motorcycle_Controller::fixedUpdate() {
  // The frame's spin is cleared before every step, not only once per rendered frame:
  // a 30 Hz frame runs two 50 Hz steps, and the second would otherwise add its torque
  // to the first one's spin, so the same input would turn the bike further the lower
  // the frame rate.
  clearFrameSpin();
  // The keys as they are now: read only in the frame's update, a key pressed before a
  // frame would reach the physics a whole frame later, and that frame is longer the
  // lower the frame rate.
  if (!forMobile) readInputs();
  if (crashed) return;
  float dt = time().deltaTime;
  stabilise(dt);
  check_front_wheel_hit();
  check_rear_wheel_hit();
  inAir = airborne();
  if (!(_is_front_wheel_on_ground && _is_rear_wheel_on_ground)) level(dt, framePitch());
  if (!isControllable) return;
  // The rider leans by the step too: moved a frame at a time, the hips' target would reach
  // a held lean's pose sooner at 30 frames a second than at 60, and the same taps would
  // lift the bike differently.
  leanRider(dt);
  drive(dt);
  leanTorques(dt);
}

void Motorcycle_Controller::drive(float dt) {
  if (accelerate) {
    if (rearWheel) setFrozenRotation(*rearWheel, false);
    if (frontWheel) setFrozenRotation(*frontWheel, false);
    if (rearWheel) rearWheel->addTorque(Vec3(0, 0, -kRearWheelTorque * dt));
    if (frontWheel) frontWheel->addTorque(Vec3(0, 0, -(speed * boost * dt)), ForceMode::Impulse);
  }
  lockRearWheel(brake);
  if (brake) {
    // The camera reacts to braking; a level without that animator just rides on.
    if (Animator* cam = mainCameraForSpeed.get()) {
      if (!cam->getBool("speedIncrease")) {
        cam->setBool("speedIncrease", true);
        cam->setBool("breakPressed", false);
      }
    }
  }
}

void Motorcycle_Controller::leanTorques(float dt) {
  const float gWF = groundedWeightFactor, wS = wheelieStrength, iARS = inAirRotationSpeed;
  if (left) {
    torqueFrame(inAir ? iARS * 145 * dt : gWF * 150 * dt);
  } else if (right) {
    if (inAir) {
      torqueFrame(-iARS * 200 * dt);
    } else {
      if (frontWheel) frontWheel->addTorque(Vec3(0, 0, 6 * dt), ForceMode::Impulse);
      torqueFrame(-gWF * wS * 132 * dt);
    }
  } else if (isAccelerometer) {
    if (inAir) {
      torqueFrame(-iARS * tiltX() * 120 * dt * 2);
      if (body) body->setAngularVelocity(Vec3(0));
    } else {
      if (tiltX() < 0 && frontWheel) frontWheel->addTorque(Vec3(0, 0, tiltX() * 20 * dt), ForceMode::Impulse);
      torqueFrame(-gWF * wS * tiltX() * 50 * dt * 2);
    }
  }
}

}  // namespace tf
