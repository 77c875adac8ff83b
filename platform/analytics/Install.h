#pragma once
#include <filesystem>

namespace tf {

class Runtime;

// Provides the AnalyticsClient service, writing its outbox to <dataDir>/analytics.db, and
// the system that delivers the client's background results on the main thread. A second
// call keeps the first client.
void installAnalytics(Runtime& runtime, const std::filesystem::path& dataDir);

}  // namespace tf
