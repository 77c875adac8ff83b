#pragma once
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"

namespace tf {

class Motorcycle_Controller;

// The rider's body volume: a touch of anything tagged "Ground" throws the rider off the
// bike (a loose ragdoll), a touch of the "Finish" trigger completes the level.
class BodyTrigger : public Component {
 public:
  TF_COMPONENT(BodyTrigger);
  bool race_Win = false;
  bool race_lose = false;
  static inline bool finish = false;
  static inline Ref<BodyTrigger> ins;
  Asset<AudioClip> bonesCrackSound;
  Asset<AudioClip> hitSound;
  Asset<AudioClip> oohCrowdSound;
  Ref<Animator> MainCameraaLayers;
  Ref<AudioSource> bonesCrackSC;
  Ref<AudioSource> hitSC;
  Ref<AudioSource> oohCrowdSC;

  void onTriggerEnter(Collider& other) override;

  void stopsss();
  void NormilizeWait();
  void PlayerBikeFailssss();
  void MultiplayerIntertial() {}
  void ShowDialogbox() {}
  void Fail() {}
  void complete() {}

 protected:
  void start() override;
  void onDestroy() override;

 private:
  void reachFinish();
  void crashRider();
  AudioSource* addCrashSource(const Asset<AudioClip>& clip);

  Asset<Material> tubeOpeque;
  ObjectRef FireWork;
};

}  // namespace tf
