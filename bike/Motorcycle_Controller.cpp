#include "bike/Motorcycle_Controller.h"

#include <algorithm>

#include "bike/ChassisFields.h"
#include "bike/RideSettings.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "race/RaceControl.h"
#include "race/ScoreSheet.h"

namespace tf {

void Motorcycle_Controller::describe(ClassBuilder<Motorcycle_Controller>& c) {
  c.TF_STATIC(instance)
      .TF_FIELD(forMobile)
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
      .TF_FIELD(onGround)
      // No behaviour sets it; a level's stored data may.
      .TF_FIELD(inAir)
      .TF_STATE(audioSource)
      .TF_STATE(pitch)
      .TF_STATE(flip)
      .TF_STATE(FrontFlip)
      .TF_STATE(BackFlip)
      .TF_FIELD(frontFlipTime)
      .TF_FIELD(backFlipTime)
      .TF_STATE(accelerate)
      .TF_STATE(brake)
      .TF_STATE(left)
      .TF_STATE(right)
      .TF_STATE(isLeftRight_OverRide)
      .TF_FIELD(isAccelerometer)
      .TF_FIELD(boost)
      .TF_STATE(_is_rear_wheel_on_ground)
      .TF_STATE(_is_front_wheel_on_ground)
      .TF_FIELD(mainCameraForSpeed)
      .TF_FIELD(is_OverrideControls)
      .TF_STATE(is_OverrideControlsLevel9)
      .TF_STATE(is_OverrideControlPunch)
      .TF_FIELD(fireObject)
      .TF_FIELD(Bodyinner)
      .TF_OP(ResetPlayer)
      .TF_OP(NormalEverything)
      .TF_OP(MoveeeBikeeeOnBlock)
      .TF_OP(StopBikeeeOnBlock)
      .TF_OP(StopInChinesesHurdles)
      .TF_OP(StopInFinishLevel33)
      .TF_OP(FreezeBike)
      .TF_OP(UnFreezeBike)
      .TF_OP(Fffff)
      .TF_OP(FalseEveryButton)
      .TF_OP(CallingStablePoint)
      .TF_OP(stablePoint222)
      .TF_OP(stablePointDis)
      .TF_OP(stablePoint)
      .TF_OP(stablePointL35)
      .TF_OP(stablePointL31)
      .TF_OP(currentControl)
      .TF_OP(ResetPosition)
      .TF_OP(OnFailAndCompleteHideExaust)
      .TF_OP(check_front_wheel_hit)
      .TF_OP(check_rear_wheel_hit);
}

// ---- set-up -----------------------------------------------------------------------

void Motorcycle_Controller::start() {
  isLeftRight_OverRide = false;
  instance = this;
  isControllable = true;
  isAccelerateTurorial = isBrakeTurorial = isLeftRightTurorial = isJumpTurorial = false;
  crash = false;
  crashed = false;
  isControllable = true;
  is_OverrideControlsLevel9 = false;
  is_OverrideControlPunch = false;

  // Without a level controller (a bare test track) the bike simply rides bannerless.
  if (RaceControl* race = RaceControl::in(scene())) {
    BackFlip = race->backFlipBanner();
    FrontFlip = race->frontFlipBanner();
    // A bike template cannot name the level's camera; the brake view plays on it.
    if (!mainCameraForSpeed)
      if (Camera* camera = race->mainCamera().get()) mainCameraForSpeed = camera->object().getComponent<Animator>();
  }

  setUpChassis();

  // The player's settings decide the steering and the throttle (the scene's
  // isAccelerometer is only the default a device without settings would take).
  RideSettings settings = RideSettings::read(runtime());
  isAccelerometer = settings.tiltSteering;
  autoAccelerate_ = settings.autoAccelerate;
  settings.mirrorControl(runtime());
  if (Input* input = runtime().service<Input>()) input->setTiltSensitivity(settings.tiltSensitivity);
}

void Motorcycle_Controller::ResetPlayer() {
  RaceControl* race = RaceControl::in(scene());
  if (race) race->respawnAtCheckpoint();
  // When no respawn could be made (no checkpoint has started in this level) the level
  // would be left without any bike; keep the crashed one so the revive offer stays.
  if (race && race->bikeInPlay() == &object()) {
    log("ResetPlayer: no checkpoint to respawn at; the crashed bike stays");
    return;
  }
  scene().destroy(object());
}

// ---- each frame -------------------------------------------------------------------

void Motorcycle_Controller::update() {
  float dt = time().deltaTime;
  if (crashed)
    if (RaceControl* race = RaceControl::in(scene())) race->riderDown();
  if (!forMobile) readInputs();
  if (isControllable) updateMotorPitch(dt);
  if (body) detectFlips();
  pitch = std::clamp(pitch - 2 * dt, kMinPitch, kMaxPitch);
  if (audioSource) audioSource->pitch = pitch;
}

// The controls are the player's from GO on. Once open they stay open for this bike, so
// the level is looked up only until then.
bool Motorcycle_Controller::inputsOpen() {
  if (!inputsOpen_) inputsOpen_ = RaceControl::goGiven(scene());
  return inputsOpen_;
}

void Motorcycle_Controller::readInputs() {
  const Input* input = runtime().service<Input>();
  if (!input) return;
  const bool open = inputsOpen();
  left = open && input->held(Key::Left);
  right = open && input->held(Key::Right);
  brake = open && input->held(Key::Down);
  accelerate = open && (input->held(Key::Up) || (autoAccelerate_ && !brake));
}

float Motorcycle_Controller::tiltX() const {
  const Input* input = runtime().service<Input>();
  return input ? input->steeringTilt() : 0.f;
}

void Motorcycle_Controller::leanRider(float dt) {
  ConfigurableJoint* h = hips.get();
  if (left) leanTowards(leanBackwardTargetPosition, accelerate && h ? leanSpeed * dt * 3 : leanSpeed * dt);
  if (right) leanTowards(leanForwardTargetPosition, accelerate && h ? leanSpeed * dt * 1.5f : dt * 1.5f);
  if (left || right) return;
  // A phone held within the dead zone reads exactly 0, and that is no tilt: the rider
  // comes back upright, instead of keeping a lean that only a tilt could undo.
  if (isAccelerometer && h && tiltX() != 0) {
    float x = tiltX();
    const Vec3& target = x > 0.25f    ? leanForwardTargetPosition
                         : x < -0.25f ? leanBackwardTargetPosition
                                      : leanNormalTargetPosition;
    float factor = leanSpeed * dt * 4 * x < 0 ? -tiltX() : tiltX();
    leanTowards(target, factor);
  } else {
    leanTowards(leanNormalTargetPosition, leanSpeed * dt * 2);
  }
}

void Motorcycle_Controller::updateMotorPitch(float dt) {
  if (accelerate) {
    float spin = rearWheel ? glm::dot(rearWheel->angularVelocity(), rearWheel->angularVelocity()) : 0.f;
    pitch = 1 + (spin / speed) * 2 * dt;
  } else {
    pitch -= 2 * dt;
  }
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
}

void Motorcycle_Controller::detectFlips() {
  FlipSide side = watchFlips();
  if (side == FlipSide::None) return;
  bool back = side == FlipSide::Back;
  ObjectRef shown = back ? BackFlip : FrontFlip;
  ObjectRef hidden = back ? FrontFlip : BackFlip;
  if (shown) shown->setActive(true);
  score += 100;
  if (ScoreSheet* sheet = ScoreSheet::in(scene())) {
    if (back)
      sheet->countBackFlip();
    else
      sheet->countFrontFlip();
  }
  if (hidden) hidden->setActive(false);
  flip = false;
  startRoutine(flipfalse());
}

Routine Motorcycle_Controller::flipfalse() {
  co_await wait(1);
  if (BackFlip) BackFlip->setActive(false);
  if (FrontFlip) FrontFlip->setActive(false);
}

// ---- level hooks ------------------------------------------------------------------



void Motorcycle_Controller::FreezeBike() {
  for (auto* b : {&body, &frontFork, &rearFork, &frontWheel, &rearWheel})
    if (*b) (*b)->setIsKinematic(true);
}

void Motorcycle_Controller::UnFreezeBike() {
  for (auto* b : {&body, &frontFork, &rearFork, &frontWheel, &rearWheel})
    if (*b) (*b)->setIsKinematic(false);
}

void Motorcycle_Controller::stablePointL35() { pullFrameUpright(time().deltaTime * 28); }
void Motorcycle_Controller::stablePointL31() { pullFrameUpright(time().deltaTime * 100); }

void Motorcycle_Controller::currentControl() {
  const Store* store = runtime().service<Store>();
  isAccelerometer = store && store->getInt("control") != 0;
}

void Motorcycle_Controller::ResetPosition() { startRoutine(resetButtonAfterDelay()); }

Routine Motorcycle_Controller::resetButtonAfterDelay() {
  co_await wait(2);
  if (RaceControl* race = RaceControl::in(scene())) race->showResetButton();
}

}  // namespace tf
