/*
 * Registers five component types in one template call; a new bike component has to join this list
 * to be registered here.
 */
#include "bike/Register.h"

#include "bike/BodyTrigger.h"
#include "bike/Motorcycle_Controller.h"
#include "bike/Motorcycle_Controller_AI.h"
#include "bike/PairedPiece.h"
#include "bike/SelectedBikeCharacter.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerBike(Runtime& runtime) {
  registerComponents<Motorcycle_Controller, Motorcycle_Controller_AI, BodyTrigger, PairedPiece, SelectedBikeCharacter>(runtime.types());
}

}  // namespace tf
