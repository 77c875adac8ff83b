#pragma once
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"

namespace tf {

// What the player's bike and the opponent's share: the jointed frame, forks, wheels and
// rider, and the half of the driving model that needs no rider input (wheel contact
// tests, the pulls towards riding upright, wheelie levelling, the brake lock, the spin
// reset, the level hooks and flip watching). Each controller keeps its own class-level
// flags and describes its members in its own order, the jointed parts through
// describeChassisParts (ChassisFields.h).
class BikeChassis : public Component {
 public:
  bool forMobile = false;
  bool is2D = false;
  bool usingAccelerometer = false;
  Ref<RigidBody> body;
  Ref<RigidBody> frontFork;
  Ref<RigidBody> rearFork;
  Ref<RigidBody> frontWheel;
  Ref<RigidBody> rearWheel;
  float speed = 88;
  float groundedWeightFactor = 20;
  float inAirRotationSpeed = 150;
  float wheelieStrength = 15;
  Ref<HingeJoint> leftHand;
  Ref<HingeJoint> rightHand;
  Ref<HingeJoint> leftFoot;
  Ref<HingeJoint> rightFoot;
  Ref<ConfigurableJoint> hips;
  Vec3 leanBackwardTargetPosition{0, 0, 0};
  Vec3 leanForwardTargetPosition{0, 0, 0};
  Vec3 leanNormalTargetPosition{0, 0, 0};
  float leanSpeed = 2;
  bool onGround = false;
  bool inAir = false;
  Ref<AudioSource> audioSource;
  bool brake = false;
  bool isLeftRight_OverRide = false;
  float boost = 1;
  bool _is_rear_wheel_on_ground = false;
  bool _is_front_wheel_on_ground = false;
  Ref<Animator> mainCameraForSpeed;
  bool is_OverrideControls = false;
  bool is_OverrideControlsLevel9 = false;
  bool is_OverrideControlPunch = false;
  ObjectRef fireObject;

  // Level hooks: level objects call these to change how the frame behaves for a stretch.
  void NormalEverything();
  void MoveeeBikeeeOnBlock();
  void StopBikeeeOnBlock();
  void StopInChinesesHurdles();
  void StopInFinishLevel33();
  void Fffff();
  void FalseEveryButton();
  void CallingStablePoint();
  void stablePoint222();
  void stablePointDis();
  void stablePoint();

  // The wheel contact tests of the physics step.
  void check_front_wheel_hit();
  void check_rear_wheel_hit();
  // After both tests: neither wheel's ray finds the ground and nothing lies straight
  // below the rear wheel either.
  bool airborne();

  float wheelieFactor() const { return wheeeleeee; }

 protected:
  enum class FlipSide { None, Back, Front };
  static constexpr float kMinPitch = 0.5f, kMaxPitch = 1.8f;  // the motor sound's pitch range

  void lateUpdate() override;
  void onDestroy() override;

  // The set-up both bikes share: wheels and frame pass through each other, bike and
  // rider layers do not collide, the motor sound, the wheels' spin limit, normal handling.
  void setUpChassis();

  // Physics step pieces, in the order the step runs them. `pullOnce` adds one strong
  // pull upright between the two held ones (the opponent's scene flag).
  void stabilise(float dt, bool pullOnce = false);
  void level(float dt, float z);
  // The brake holds the rear wheel still; released, it turns freely.
  void lockRearWheel(bool locked);

  void leanTowards(const Vec3& target, float factor);
  void setFrame(float mass, float drag, float angularDrag);
  void pullFrameUpright(float factor);
  static void setFrozenRotation(RigidBody& wheel, bool frozen);
  float framePitch() const;
  void torqueFrame(float amount, ForceMode mode = ForceMode::Force);
  void clearFrameSpin();
  // Arms on the way through 210..220 degrees; a back flip lands above 320, a front flip
  // below 30. Call once a frame.
  FlipSide watchFlips();

  float pitch = 0;
  bool flip = false;
  bool accelerate = false;
  bool left = false;
  bool right = false;

 private:
  RaycastHit hit;
  uint32_t groundLayers_ = ~0u;  // what the wheels' rays take for ground
  float wheeeleeee = 0;
  float lastPitch_ = 0;  // frame pitch at the last flip check, degrees
  bool hasLastPitch_ = false;
};

}  // namespace tf
