#pragma once
#include "bike/BikeChassis.h"
#include "platform/core/Reflection.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace tf {

// The opponent's bike: the player's chassis with no input source, so it only keeps
// itself upright and level while the level moves it. Its flips show its own banners
// and score nothing; its class-level flags are its own, which the player's crash
// handling never touches.
class Motorcycle_Controller_AI : public BikeChassis {
 public:
  TF_COMPONENT(Motorcycle_Controller_AI);
  static inline Ref<Motorcycle_Controller_AI> instance;
  bool ai_Stable = false;  // one strong pull upright at the next step; only the scene sets it
  static inline bool crash = false;
  static inline bool crashed = false;
  static inline bool isControllable = true;
  static inline bool isAccelerateTurorial = false;
  static inline bool isBrakeTurorial = false;
  static inline bool isLeftRightTurorial = false;
  static inline bool isJumpTurorial = false;
  static inline int score = 0;
  Ref<ParticleSystem> dirt;
  Ref<ParticleSystem> exhaust;
  ObjectRef frontFlip;
  ObjectRef backFlip;
  Ref<TextMesh> opponentName;

  void Check_Speed_Difference_Now();
  void Decrease_Speed_Now();
  void Check_Speed_Difference_4();
  void Reduce_Speed();
  void OnFailAndCompleteHideExaust();
  void currentControl() {}

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  void showFlip(bool back);
};

}  // namespace tf
