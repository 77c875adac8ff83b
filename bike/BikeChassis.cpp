// The passive half of the driving model, which the player's and the opponent's bikes run
// alike: contact rays, upright pulls, levelling and wheelie control, the brake lock, the
// spin reset, the handling hooks and flip watching.
#include "bike/BikeChassis.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace tf {

namespace {

constexpr float kFrontRayLength = 1.5f;  // metres below the front wheel's centre
constexpr float kRearRayLength = 0.5f;   // metres below the rear wheel's centre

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

// Upright riding pose the stabilising hooks pull the frame towards: 5 degrees nose up.
const Quat& uprightPose() {
  static const Quat q = quatFromEuler(Vec3(0, 0, 5));
  return q;
}

// Whether the pitch went through the 210..220 degree band on its way from `from` to `to`
// (the shorter way round). A fast flip turns more than the band's width between two frames.
bool crossedFlipBand(float from, float to) {
  float lo = from, hi = from + deltaAngle(from, to);
  if (lo > hi) std::swap(lo, hi);
  for (float k : {-360.f, 0.f, 360.f})
    if (lo < 220 + k && hi > 210 + k) return true;
  return false;
}

Collider* colliderOf(const Ref<RigidBody>& body) {
  return body ? body->object().getComponent<Collider>() : nullptr;
}

}  // namespace

// ---- set-up -----------------------------------------------------------------------

void BikeChassis::setUpChassis() {
  Collider* frame = colliderOf(body);
  if (frame) {
    if (Collider* front = colliderOf(frontWheel)) Physics::ignoreCollision(*front, *frame);
    if (Collider* rear = colliderOf(rearWheel)) Physics::ignoreCollision(*rear, *frame);
  }

  int motorcycle = Physics::nameToLayer(runtime(), "Motorcycle");
  int ragdoll = Physics::nameToLayer(runtime(), "Ragdoll");
  Physics::ignoreLayerCollision(runtime(), motorcycle, ragdoll, true);
  Physics::ignoreLayerCollision(runtime(), motorcycle, motorcycle, true);
  // The wheels' rays look for the ground: upside down, a frame-down ray from a hub points
  // up through the bike and its rider, and finding them there made a flip count as riding.
  groundLayers_ = ~Physics::layerMask(runtime(), {"Motorcycle", "Ragdoll"});

  if (body) audioSource = body->object().getComponent<AudioSource>();
  if (rearWheel) rearWheel->setMaxAngularVelocity(speed);
  if (frontWheel) frontWheel->setMaxAngularVelocity(speed);
  NormalEverything();
}

void BikeChassis::onDestroy() {
  cancelInvoke("stablePointDis");
  cancelInvoke("Fffff");
}

// ---- physics step pieces ----------------------------------------------------------

void BikeChassis::torqueFrame(float amount, ForceMode mode) {
  if (body) body->addTorque(Vec3(0, 0, amount), mode);
}

void BikeChassis::setFrozenRotation(RigidBody& wheel, bool frozen) {
  int bits = static_cast<int>(wheel.constraints());
  int rotation = static_cast<int>(RigidbodyConstraints::FreezeRotation);
  int wanted = frozen ? (bits | rotation) : (bits & ~rotation);
  if (wanted != bits) wheel.setConstraints(static_cast<RigidbodyConstraints>(wanted));
}

void BikeChassis::lockRearWheel(bool locked) {
  if (rearWheel) setFrozenRotation(*rearWheel, locked);
}

void BikeChassis::check_front_wheel_hit() {
  if (!frontWheel || !body) return;
  Vec3 down = -(body->rotation() * Vec3(0, 1, 0));
  _is_front_wheel_on_ground = Physics::raycast(scene(), frontWheel->position(), down, kFrontRayLength, groundLayers_, hit);
}

void BikeChassis::check_rear_wheel_hit() {
  if (!rearWheel || !body) return;
  Vec3 down = -(body->rotation() * Vec3(0, 1, 0));
  _is_rear_wheel_on_ground = Physics::raycast(scene(), rearWheel->position(), down, kRearRayLength, groundLayers_, hit);
}

// In a steep wheelie the frame's down points past the rear tyre's contact, so the two
// rays alone would call a wheelie a jump and swap the wheelie's levelling for the air's;
// the world-down ray is cast only when both of them miss.
bool BikeChassis::airborne() {
  if (_is_front_wheel_on_ground || _is_rear_wheel_on_ground || !rearWheel) return false;
  RaycastHit under;
  return !Physics::raycast(scene(), rearWheel->position(), Vec3(0, -1, 0), kRearRayLength, groundLayers_, under);
}

void BikeChassis::stabilise(float dt, bool pullOnce) {
  bool leaning = left || right;
  if (!leaning && is_OverrideControlsLevel9) pullFrameUpright(dt * 20);
  if (pullOnce) pullFrameUpright(dt * 50);
  if (!leaning && inAir && is_OverrideControlPunch) pullFrameUpright(dt * 25);
}

void BikeChassis::level(float dt, float z) {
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

void BikeChassis::lateUpdate() { clearFrameSpin(); }

void BikeChassis::clearFrameSpin() {
  if (body) body->setAngularVelocity(Vec3(0));
}

float BikeChassis::framePitch() const { return body ? eulerFromQuat(body->rotation()).z : 0.f; }

void BikeChassis::pullFrameUpright(float factor) {
  if (!body) return;
  body->transform().setRotation(lerp(body->rotation(), uprightPose(), factor));
}

void BikeChassis::leanTowards(const Vec3& target, float factor) {
  if (ConfigurableJoint* h = hips.get()) h->setTargetPosition(lerp(h->targetPosition(), target, factor));
}

BikeChassis::FlipSide BikeChassis::watchFlips() {
  float z = framePitch();
  if ((z > 210 && z < 220) || (hasLastPitch_ && crossedFlipBand(lastPitch_, z))) flip = true;
  lastPitch_ = z;
  hasLastPitch_ = true;
  if (!flip) return FlipSide::None;
  if (z > 320) return FlipSide::Back;
  if (z < 30) return FlipSide::Front;
  return FlipSide::None;
}

// ---- level hooks ------------------------------------------------------------------

void BikeChassis::setFrame(float mass, float drag, float angularDrag) {
  if (!body) return;
  body->setMass(mass);
  body->setDrag(drag);
  body->setAngularDrag(angularDrag);
}

void BikeChassis::NormalEverything() {
  setFrame(2, 1, 2);
  if (!body) return;
  body->setConstraints(RigidbodyConstraints::None);
  body->setConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationY);
}

void BikeChassis::MoveeeBikeeeOnBlock() { setFrame(2, 1, 2.5f); }
void BikeChassis::StopBikeeeOnBlock() { setFrame(10, 5, 5); }

void BikeChassis::StopInChinesesHurdles() {
  setFrame(2, 1, 2);
  if (!body) return;
  body->setConstraints(RigidbodyConstraints::None);
  body->setConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                       RigidbodyConstraints::FreezeRotation);
}

void BikeChassis::StopInFinishLevel33() { StopInChinesesHurdles(); }

void BikeChassis::Fffff() {
  accelerate = brake = left = right = false;
  pullFrameUpright(time().deltaTime * 15);
}

void BikeChassis::FalseEveryButton() {
  accelerate = false;
  brake = false;
  invoke("Fffff", 0.5f);
}

void BikeChassis::CallingStablePoint() {
  is_OverrideControlPunch = true;
  invoke("stablePointDis", 3.1f);
}

void BikeChassis::stablePoint222() { is_OverrideControlPunch = true; }
void BikeChassis::stablePointDis() { is_OverrideControlPunch = false; }
void BikeChassis::stablePoint() { pullFrameUpright(time().deltaTime * 15); }

}  // namespace tf
