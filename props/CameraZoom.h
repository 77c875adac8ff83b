#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A zoom laid over the camera's field of view, for the camera's animator to play (the
// brake view) without taking the field of view away from the level's view volumes and
// the follow camera's zooms: whatever they last set stays the base, `zoom` is added.
// Sits on the object of the camera it zooms.
class CameraZoom : public Component {
 public:
  TF_COMPONENT(CameraZoom);
  float zoom = 0;  // degrees added to the field of view; the animator moves it

  // The animator's clip calls this when the brake view has been shown, so that the
  // next press of the brake shows it again (the bike only ever sets "speedIncrease").
  void BrakeViewDone();

 protected:
  void lateUpdate() override;

 private:
  float base_ = 0;       // degrees: the field of view the level set
  float written_ = -1;   // degrees: what this last wrote, to tell the level's changes apart
};

}  // namespace tf
