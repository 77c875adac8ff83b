#pragma once
#include "bike/BikeChassis.h"
#include "platform/core/Reflection.h"

namespace tf {

// The player's bike: reads the four driving inputs, leans the rider through the hips
// joint, drives the wheels each physics step and counts flips. Sits on the bike's root
// object, which carries none of the simulated bodies.
class Motorcycle_Controller : public BikeChassis {
 public:
  TF_COMPONENT(Motorcycle_Controller);
  static inline Ref<Motorcycle_Controller> instance;
  static inline bool crash = false;
  static inline bool crashed = false;
  static inline bool isControllable = true;
  static inline bool isAccelerateTurorial = false;
  static inline bool isBrakeTurorial = false;
  static inline bool isLeftRightTurorial = false;
  static inline bool isJumpTurorial = false;
  static inline int score = 0;
  using BikeChassis::pitch;
  using BikeChassis::flip;
  ObjectRef FrontFlip;
  ObjectRef BackFlip;
  ObjectRef frontFlipTime;
  ObjectRef backFlipTime;
  using BikeChassis::accelerate;
  using BikeChassis::left;
  using BikeChassis::right;
  bool isAccelerometer = true;
  ObjectRef Bodyinner;

  // Called by the revive flow: respawn at the last checkpoint, then remove this bike.
  void ResetPlayer();

  // Level hooks of the player's bike alone (the shared ones are the chassis's).
  void FreezeBike();
  void UnFreezeBike();
  void stablePointL35();
  void stablePointL31();
  void currentControl();
  void ResetPosition();
  void OnFailAndCompleteHideExaust() {}

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void readInputs();
  void leanRider(float dt);
  void updateMotorPitch(float dt);
  void detectFlips();
  Routine flipfalse();
  Routine resetButtonAfterDelay();

  // The driving half of the physics step, after the chassis's passive pieces.
  void drive(float dt);
  void leanTorques(float dt);

  float tiltX() const;
  bool inputsOpen();

  bool autoAccelerate_ = false;  // the player's setting: the throttle is held while riding
  bool inputsOpen_ = false;      // the level has handed over the controls
};

}  // namespace tf
