#pragma once
#include "bike/BikeChassis.h"
#include "platform/core/Reflection.h"

namespace tf {

// The jointed bike, its rider's joints and the tuning, as scene files name them; the
// player's and the opponent's controllers list them alike, between their own flags.
template <class Controller>
ClassBuilder<Controller>& describeChassisParts(ClassBuilder<Controller>& c) {
  using Self = Controller;
  return c.TF_FIELD(body)
      .TF_FIELD(frontFork)
      .TF_FIELD(rearFork)
      .TF_FIELD(frontWheel)
      .TF_FIELD(rearWheel)
      .TF_FIELD(speed)
      .TF_FIELD(groundedWeightFactor)
      .TF_FIELD(inAirRotationSpeed)
      .TF_FIELD(wheelieStrength)
      .TF_FIELD(leftHand)
      .TF_FIELD(rightHand)
      .TF_FIELD(leftFoot)
      .TF_FIELD(rightFoot)
      .TF_FIELD(hips)
      .TF_FIELD(leanBackwardTargetPosition)
      .TF_FIELD(leanForwardTargetPosition)
      .TF_FIELD(leanNormalTargetPosition)
      .TF_FIELD(leanSpeed);
}

}  // namespace tf
