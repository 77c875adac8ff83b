/*
 * Passes the lightning components to the runtime's type registry in one call; a new component of
 * the effect has to join this list to be registered.
 */
#include "lightning/Register.h"

#include "lightning/StrikeFlare.h"
#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_LightningSource.h"
#include "lightning/X_LB_Segment.h"
#include "lightning/X_LB_Sounds.h"
#include "platform/core/Runtime.h"

namespace tf {

void registerLightning(Runtime& runtime) {
  registerComponents<X_LB_LightningSource, X_LB_Segment, X_LB_Branch, X_LB_Bolt, X_LB_Sounds, StrikeFlare>(
      runtime.types());
}

}  // namespace tf
