/*
 * Hands the outfit shop's components, together with the bike selection and the bike stand, to the
 * runtime's type registry in one call; a new garage component has to join this list to be
 * registered here.
 */
#include "garage/Register.h"

#include "garage/BikeSelection.h"
#include "garage/BikeStand.h"
#include "garage/BootsUi.h"
#include "garage/FullDressUi.h"
#include "garage/GlovesUi.h"
#include "garage/HelmetUi.h"
#include "garage/JacketUi.h"
#include "garage/PantsUi.h"
#include "garage/PlayerSelection.h"
#include "garage/PlayerSelectionInterface.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerGarage(Runtime& runtime) {
  using namespace garage;
  registerComponents<PlayerSelection, GlovesUi, HelmetUi, JacketUi, PantsUi, BootsUi, FullDressUi,
                     PlayerSelectionInterface, BikeSelection, BikeStand>(runtime.types());
}

}  // namespace tf
