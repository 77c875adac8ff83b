#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

// Something a lightning source strikes (a rod, a mast): its source calls Struck on
// every tick the bolt hits it, through callMethodOnImpact. While it is hit its flare
// light and sparks are on; they die down `holdTime` seconds after the last hit, and
// the first hit of each strike sets off a thunderclap.
class StrikeFlare : public Component {
 public:
  TF_COMPONENT(StrikeFlare);
  Ref<Light> flare;
  Ref<ParticleSystem> sparks;
  Ref<AudioSource> thunder;
  std::vector<Asset<AudioClip>> thunderClips;  // one picked at random per strike
  float holdTime = 0.15f;                      // s
  int strikes = 0;                             // strikes that have hit it so far
  bool lit = false;

  void Struck();

 protected:
  void start() override;
  void update() override;

 private:
  void show(bool on);
  float sinceHit_ = 0;  // s
};

}  // namespace tf
