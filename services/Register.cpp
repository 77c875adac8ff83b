/*
 * Adds the service component types to the runtime's type registry; a new service component must
 * join this list.
 */
#include "services/Register.h"

#include "platform/core/Runtime.h"
#include "services/AdsManager.h"
#include "services/Adsinitialization.h"
#include "services/AnalyticsInitializationProcess.h"

namespace tf {

void registerServices(Runtime& runtime) {
  registerComponents<AdsManager, Adsinitialization, AnalyticsInitializationProcess>(runtime.types());
}

}  // namespace tf
