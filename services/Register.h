#pragma once

namespace tf {

class Runtime;

// Registers the service components (AdsManager, Adsinitialization,
// AnalyticsInitializationProcess) under the names the scenes use.
void registerServices(Runtime& runtime);

}  // namespace tf
