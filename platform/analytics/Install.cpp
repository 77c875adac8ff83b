#include "platform/analytics/Install.h"

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "platform/analytics/AnalyticsSystem.h"
#include "platform/analytics/LocalAnalyticsClient.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

// 128 random bits in hex. Not the runtime's seeded generator: two runs with the same seed
// are still two sessions.
std::string newSessionId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

}  // namespace

void installAnalytics(Runtime& runtime, const std::filesystem::path& dataDir) {
  if (runtime.service<AnalyticsClient>()) return;
  auto completions = std::make_shared<CompletionQueue>();
  Log& log = runtime.log();
  runtime.provide<AnalyticsClient>(std::make_unique<LocalAnalyticsClient>(
      dataDir / "analytics.db", newSessionId(), completions,
      [&log](const std::string& line) { log.write(line); }));
  runtime.addSystem(std::make_unique<AnalyticsSystem>(std::move(completions)));
}

}  // namespace tf
