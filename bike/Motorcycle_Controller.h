#pragma once
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"

namespace tf {

// The player's bike: reads the four driving inputs, leans the rider through the hips
// joint, drives the wheels each physics step and counts flips. Sits on the bike's root
// object, which carries none of the simulated bodies.
class Motorcycle_Controller : public Component {
 public:
  TF_COMPONENT(Motorcycle_Controller);
  static inline Ref<Motorcycle_Controller> instance;
  bool forMobile = false;
  bool is2D = false;
  bool usingAccelerometer = false;
  static inline bool crash = false;
  static inline bool crashed = false;
  static inline bool isControllable = true;
  static inline bool isAccelerateTurorial = false;
  static inline bool isBrakeTurorial = false;
  static inline bool isLeftRightTurorial = false;
  static inline bool isJumpTurorial = false;
  static inline int score = 0;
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
  float pitch = 0;
  bool flip = false;
  ObjectRef FrontFlip;
  ObjectRef BackFlip;
  ObjectRef frontFlipTime;
  ObjectRef backFlipTime;
  bool accelerate = false;
  bool brake = false;
  bool left = false;
  bool right = false;
  bool isLeftRight_OverRide = false;
  bool isAccelerometer = true;
  float boost = 1;
  bool _is_rear_wheel_on_ground = false;
  bool _is_front_wheel_on_ground = false;
  Ref<Animator> mainCameraForSpeed;
  bool is_OverrideControls = false;
  bool is_OverrideControlsLevel9 = false;
  bool is_OverrideControlPunch = false;
  ObjectRef fireObject;
  ObjectRef Bodyinner;

  // Called by the revive flow: respawn at the last checkpoint, then remove this bike.
  void ResetPlayer();

  // Level hooks: level objects call these to change how the frame behaves for a stretch.
  void NormalEverything();
  void MoveeeBikeeeOnBlock();
  void StopBikeeeOnBlock();
  void StopInChinesesHurdles();
  void StopInFinishLevel33();
  void FreezeBike();
  void UnFreezeBike();
  void Fffff();
  void FalseEveryButton();
  void CallingStablePoint();
  void stablePoint222();
  void stablePointDis();
  void stablePoint();
  void stablePointL35();
  void stablePointL31();
  void currentControl();
  void ResetPosition();
  void OnFailAndCompleteHideExaust() {}

  // The wheel contact tests of the physics step.
  void check_front_wheel_hit();
  void check_rear_wheel_hit();

  float wheelieFactor() const { return wheeeleeee; }

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;
  void onDestroy() override;

 private:
  void readInputs();
  void leanRider(float dt);
  void updateMotorPitch(float dt);
  void detectFlips();
  Routine flipfalse();
  Routine resetButtonAfterDelay();

  // Physics step pieces, in the order the step runs them.
  void stabilise(float dt);
  void level(float dt, float z);
  void drive(float dt);
  void leanTorques(float dt);

  void setFrame(float mass, float drag, float angularDrag);
  void pullFrameUpright(float factor);
  void setFrozenRotation(RigidBody& wheel, bool frozen);
  float tiltX() const;
  float framePitch() const;
  void torqueFrame(float amount, ForceMode mode = ForceMode::Force);
  void clearFrameSpin();

  bool inputsOpen();

  RaycastHit hit;
  float wheeeleeee = 0;
  bool autoAccelerate_ = false;  // the player's setting: the throttle is held while riding
  bool inputsOpen_ = false;      // the level has handed over the controls
  float lastPitch_ = 0;  // frame pitch at the last flip check, degrees
  bool hasLastPitch_ = false;
};

}  // namespace tf
