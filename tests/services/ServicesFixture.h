#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Runtime.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"
#include "services/Register.h"

namespace tf {

// An analytics client that remembers what it was asked and fails when told to.
class RecordingClient : public AnalyticsClient {
 public:
  std::vector<std::string> events;
  std::vector<CheckDone> checks;
  std::string failure;  // thrown by logEvent while not empty
  int consent = 0;

  void logEvent(const std::string& name) override {
    if (!failure.empty()) throw std::runtime_error(failure);
    events.push_back(name);
  }
  void checkDependencies(CheckDone done) override { checks.push_back(std::move(done)); }
  int consentValue() const override { return consent; }
  void setConsentValue(int value) override { consent = value; }
};

// A quiet runtime with the service components registered, a private data folder per test,
// and the class-level state of the services back at its start-of-run values.
struct ServicesFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  Runtime rt{11};
  std::filesystem::path dataDir;

  void SetUp() override {
    rt.log().setEcho(false);
    registerServices(rt);
    CustomAnalytics::ConsentValue = -1;
    AdsManager::instance = Ref<AdsManager>();
    dataDir = std::filesystem::temp_directory_path() /
              ("tf_services_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir); }

  RecordingClient& installRecordingClient() {
    return static_cast<RecordingClient&>(
        rt.provide<AnalyticsClient>(std::make_unique<RecordingClient>()));
  }
  // Log lines written since line `from`.
  std::vector<std::string> linesSince(size_t from) {
    const auto& all = rt.log().lines();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
  }
  // Whole frames covering `seconds` of unscaled time.
  void simulate(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) rt.frame(kFrame);
  }
};

}  // namespace tf
