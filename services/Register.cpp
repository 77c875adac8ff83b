#include "services/Register.h"

#include "platform/core/Runtime.h"
#include "services/AdsManager.h"
#include "services/AnalyticsInitializationProcess.h"

namespace tf {

void registerServices(Runtime& runtime) {
  registerComponents<AdsManager, AnalyticsInitializationProcess>(runtime.types());
}

}  // namespace tf
