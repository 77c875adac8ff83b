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
  auto& types = runtime.types();
  types.add<X_LB_LightningSource>("X_LB_LightningSource");
  types.add<X_LB_Segment>("X_LB_Segment");
  types.add<X_LB_Branch>("X_LB_Branch");
  types.add<X_LB_Bolt>("X_LB_Bolt");
  types.add<X_LB_Sounds>("X_LB_Sounds");
  types.add<StrikeFlare>("StrikeFlare");
}

}  // namespace tf
