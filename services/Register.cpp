#include "services/Register.h"

#include "platform/core/Runtime.h"
#include "services/AdsManager.h"
#include "services/AnalyticsInitializationProcess.h"

namespace tf {

void registerServices(Runtime& runtime) {
  runtime.types().add<AdsManager>("AdsManager");
  runtime.types().add<AnalyticsInitializationProcess>("AnalyticsInitializationProcess");
}

}  // namespace tf
