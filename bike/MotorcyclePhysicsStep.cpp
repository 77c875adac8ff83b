// The fixed-step driving model of the player's bike: wheel contact rays, levelling and
// wheelie control, throttle, brake and lean torques, and the spin reset before each step.
#include <algorithm>

#include "bike/Motorcycle_Controller.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace tf {

namespace {

constexpr float kFrontRayLength = 1.5f;  // metres below the front wheel's centre
constexpr float kRearRayLength = 0.5f;   // metres below the rear wheel's centre
constexpr float kRearWheelTorque = 2400;  // N·m per second of fixed step

// A wheelie's levelling: the pitch band (degrees, upper bound inclusive or not), the
// value the levelling factor heads for, how fast, and the extra pull while throttling.
struct WheelieBand {
  float upper;
  bool upperInclusive;
  float target;
  float rate;
  float throttleMultiplier;
};
constexpr WheelieBand kWheelieBands[] = {
    {15, true, 80, 2, 1.1f},  {30, false, 80, 3, 1.2f},  {55, false, 10, 4, 1.35f},
    {85, false, 90, 5.1f, 1.5f}, {117, true, 100, 4.9f, 2},
};

}  // namespace

void Motorcycle_Controller::torqueFrame(float amount, ForceMode mode) {
  if (body) body->addTorque(Vec3(0, 0, amount), mode);
}

void Motorcycle_Controller::setFrozenRotation(RigidBody& wheel, bool frozen) {
  int bits = static_cast<int>(wheel.constraints());
  int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
  int wanted = frozen ? (bits | rotation) : (bits & ~rotation);
  if (wanted != bits) wheel.setConstraints(static_cast<RigidbodyConstraints>(wanted));
}

void Motorcycle_Controller::check_front_wheel_hit() {
  if (!frontWheel || !body) return;
  Vec3 down = -(body->rotation() * Vec3(0, 1, 0));
  _is_front_wheel_on_ground = Physics::raycast(scene(), frontWheel->position(), down, kFrontRayLength, hit);
}

void Motorcycle_Controller::check_rear_wheel_hit() {
  if (!rearWheel || !body) return;
  Vec3 down = -(body->rotation() * Vec3(0, 1, 0));
  _is_rear_wheel_on_ground = Physics::raycast(scene(), rearWheel->position(), down, kRearRayLength, hit);
}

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
  if (!(_is_front_wheel_on_ground && _is_rear_wheel_on_ground)) level(dt, framePitch());
  if (!isControllable) return;
  drive(dt);
  leanTorques(dt);
}

void Motorcycle_Controller::stabilise(float dt) {
  if (left || right) return;
  if (is_OverrideControlsLevel9) pullFrameUpright(dt * 20);
  if (inAir && is_OverrideControlPunch) pullFrameUpright(dt * 25);
}

void Motorcycle_Controller::level(float dt, float z) {
  if (left || right) return;
  const float gWF = groundedWeightFactor, wS = wheelieStrength;
  if (inAir) {
    if (z >= 0 && z <= 30) torqueFrame(-gWF * wS * 35 * dt);
    else if (z >= 300 && z < 360) torqueFrame(gWF * 35 * dt);
    return;
  }
  if (_is_front_wheel_on_ground) return;
  if (z > 117) {
    wheeeleeee = lerp(wheeeleeee, 0.f, dt);
    return;
  }
  for (const WheelieBand& band : kWheelieBands) {
    bool inside = band.upperInclusive ? z <= band.upper : z < band.upper;
    if (!inside) continue;
    wheeeleeee = lerp(wheeeleeee, band.target, dt * band.rate);
    float m = accelerate ? band.throttleMultiplier : 1.f;
    torqueFrame(-gWF * wheeeleeee * m * dt);
    return;
  }
}

void Motorcycle_Controller::drive(float dt) {
  if (accelerate) {
    if (rearWheel) setFrozenRotation(*rearWheel, false);
    if (frontWheel) setFrozenRotation(*frontWheel, false);
    if (rearWheel) rearWheel->addTorque(Vec3(0, 0, -kRearWheelTorque * dt));
    if (frontWheel) frontWheel->addTorque(Vec3(0, 0, -(speed * boost * dt)), ForceMode::Impulse);
  }
  if (brake) {
    if (rearWheel) setFrozenRotation(*rearWheel, true);
    // The camera reacts to braking; a level without that animator just rides on.
    if (Animator* cam = mainCameraForSpeed.get()) {
      if (!cam->getBool("speedIncrease")) {
        cam->setBool("speedIncrease", true);
        cam->setBool("breakPressed", false);
      }
    }
  } else if (rearWheel) {
    setFrozenRotation(*rearWheel, false);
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

void Motorcycle_Controller::lateUpdate() { clearFrameSpin(); }

void Motorcycle_Controller::clearFrameSpin() {
  if (body) body->setAngularVelocity(Vec3(0));
}

}  // namespace tf
