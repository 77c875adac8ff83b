/*
 * Runs a bike that takes no input: the physics step keeps the frame upright and level, while the
 * frame update settles the engine pitch and looks for flips. Both stop early once the class-wide
 * crashed flag is set, except that the pull upright in the air comes before that test. The wheel
 * tests leave their results in the chassis, so what one step finds decides how the next one
 * begins. Delayed speed changes are queued by name and cancelled when the bike is destroyed.
 */
#include "bike/Motorcycle_Controller_AI.h"

#include <algorithm>

#include "bike/ChassisFields.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"

namespace tf {

namespace {
// No part of the game writes this key yet, so the label reads empty on every installation.
constexpr const char* kOpponentNameKey = "opponentName";
}  // namespace

void Motorcycle_Controller_AI::describe(ClassBuilder<Motorcycle_Controller_AI>& c) {
  c.TF_STATIC(instance)
      .TF_FIELD(forMobile)
      .TF_FIELD(ai_Stable)
      .TF_FIELD(is2D)
      .TF_FIELD(usingAccelerometer)
      .TF_STATIC(crash)
      .TF_STATIC(crashed)
      .TF_STATIC(isControllable)
      .TF_STATIC(isAccelerateTurorial)
      .TF_STATIC(isBrakeTurorial)
      .TF_STATIC(isLeftRightTurorial)
      .TF_STATIC(isJumpTurorial)
      .TF_STATIC(score);
  describeChassisParts(c)
      .TF_FIELD(dirt)
      .TF_FIELD(exhaust)
      .TF_FIELD(onGround)
      .TF_FIELD(inAir)
      .TF_STATE(audioSource)
      .TF_STATE(pitch)
      .TF_STATE(flip)
      .TF_FIELD(frontFlip)
      .TF_FIELD(backFlip)
      .TF_STATE(accelerate)
      .TF_FIELD(brake)
      .TF_STATE(left)
      .TF_STATE(right)
      .TF_STATE(isLeftRight_OverRide)
      .TF_FIELD(boost)
      .TF_STATE(_is_rear_wheel_on_ground)
      .TF_STATE(_is_front_wheel_on_ground)
      .TF_FIELD(mainCameraForSpeed)
      .TF_FIELD(is_OverrideControls)
      .TF_STATE(is_OverrideControlsLevel9)
      .TF_STATE(is_OverrideControlPunch)
      .TF_FIELD(fireObject)
      .TF_FIELD(opponentName)
      .TF_OP(Check_Speed_Difference_Now)
      .TF_OP(Decrease_Speed_Now)
      .TF_OP(Check_Speed_Difference_4)
      .TF_OP(Reduce_Speed)
      .TF_OP(OnFailAndCompleteHideExaust)
      .TF_OP(currentControl)
      .TF_OP(NormalEverything)
      .TF_OP(MoveeeBikeeeOnBlock)
      .TF_OP(StopBikeeeOnBlock)
      .TF_OP(StopInChinesesHurdles)
      .TF_OP(StopInFinishLevel33)
      .TF_OP(Fffff)
      .TF_OP(FalseEveryButton)
      .TF_OP(CallingStablePoint)
      .TF_OP(stablePoint222)
      .TF_OP(stablePointDis)
      .TF_OP(stablePoint)
      .TF_OP(check_front_wheel_hit)
      .TF_OP(check_rear_wheel_hit);
}

// The flags are static and outlive a bike, so a crash in one scene would still hold in the next if
// they were not reset here. The label is filled last; without a store it gets an empty text, and
// without a label the step is skipped.
void Motorcycle_Controller_AI::start() {
  isLeftRight_OverRide = false;
  instance = this;
  isAccelerateTurorial = isBrakeTurorial = isLeftRightTurorial = isJumpTurorial = false;
  crash = false;
  crashed = false;
  isControllable = true;
  is_OverrideControlsLevel9 = false;
  is_OverrideControlPunch = false;
  setUpChassis();
  const Store* store = runtime().service<Store>();
  if (TextMesh* label = opponentName.get()) label->text = store ? store->getString(kOpponentNameKey) : "";
}

// Takes back both delayed speed changes, so neither is left waiting for a bike that is gone. The
// names must match those passed to invoke below.
void Motorcycle_Controller_AI::onDestroy() {
  BikeChassis::onDestroy();
  cancelInvoke("Decrease_Speed_Now");
  cancelInvoke("Reduce_Speed");
}

void Motorcycle_Controller_AI::update() {
  // After a crash the motor keeps the pitch it had last and no more flips are looked for.
  if (crashed) return;
  float dt = time().deltaTime;
  if (isControllable) {
    leanTowards(leanNormalTargetPosition, leanSpeed * dt * 2);
    // This decay adds to the one at the end of the method, so a controllable bike loses 4 of pitch
    // per second and another one 2. With dt 0.02 that is 0.08 against 0.04 a frame, down to
    // kMinPitch at the lowest.
    pitch = std::clamp(pitch - 2 * dt, kMinPitch, kMaxPitch);
    if (ParticleSystem* smoke = exhaust.get()) smoke->Stop();
  }
  if (body) {
    FlipSide side = watchFlips();
    if (side != FlipSide::None) showFlip(side == FlipSide::Back);
  }
  pitch = std::clamp(pitch - 2 * dt, kMinPitch, kMaxPitch);
  if (AudioSource* motor = audioSource.get()) motor->pitch = pitch;
}

// The opponent's banners and their sounds; nothing is counted.
void Motorcycle_Controller_AI::showFlip(bool back) {
  // The other banner is hidden first, so two flips in quick succession never leave both on show.
  Object* shown = (back ? backFlip : frontFlip).get();
  if (Object* hidden = (back ? frontFlip : backFlip).get()) hidden->setActive(false);
  if (shown) {
    shown->setActive(true);
    if (AudioSource* sound = shown->getComponent<AudioSource>()) sound->Play();
  }
  flip = false;
  // The animator sits on the parent of the front banner and is triggered for back flips too;
  // without a front banner nothing is animated.
  Object* banner = frontFlip.get();
  Transform* holder = banner ? banner->transform().parent() : nullptr;
  if (Animator* anim = holder ? holder->object().getComponent<Animator>() : nullptr) anim->setTrigger("play");
}

void Motorcycle_Controller_AI::fixedUpdate() {
  clearFrameSpin();
  float dt = time().deltaTime;
  // Turned towards riding upright whenever the last tests found both wheels off the
  // ground, whatever inAir says, and even after a crash.
  if (!_is_front_wheel_on_ground && !_is_rear_wheel_on_ground) pullFrameUpright(dt * 20);
  if (crashed) return;
  // The flag is handed over before it is cleared, so one setting lasts exactly one step. A crash
  // returns above and leaves it set.
  stabilise(dt, ai_Stable);
  ai_Stable = false;
  // The wheels are tested after the airborne pull, which therefore works on the previous step's
  // results, while the levelling below uses fresh ones. With one wheel down the bike is still
  // levelled; with both down it is not.
  check_front_wheel_hit();
  check_rear_wheel_hit();
  if (!(_is_front_wheel_on_ground && _is_rear_wheel_on_ground)) level(dt, framePitch());
  if (isControllable) lockRearWheel(brake);
}

// Each check queues a fixed speed for later and compares nothing. If both are called at the same
// moment, speed becomes 60 after 10 s and 55 after 11 s, so the later one wins.
void Motorcycle_Controller_AI::Check_Speed_Difference_Now() { invoke("Decrease_Speed_Now", 11); }
void Motorcycle_Controller_AI::Decrease_Speed_Now() { speed = 55; }
void Motorcycle_Controller_AI::Check_Speed_Difference_4() { invoke("Reduce_Speed", 10); }
void Motorcycle_Controller_AI::Reduce_Speed() { speed = 60; }

void Motorcycle_Controller_AI::OnFailAndCompleteHideExaust() {
  ParticleSystem* smoke = exhaust.get();
  if (!smoke) return;
  smoke->Stop();
  smoke->object().setActive(false);
}

}  // namespace tf
