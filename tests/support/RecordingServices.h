#pragma once
// Stand-ins for the services a flow test watches: the analytics client and the scene
// loader, both remembering what they were asked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

// Keeps every analytics event sent.
class EventLog : public AnalyticsClient {
 public:
  std::vector<std::string> events;
  void logEvent(const std::string& name) override { events.push_back(name); }
  void checkDependencies(CheckDone) override {}
  int consentValue() const override { return 0; }
  void setConsentValue(int) override {}
  int count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

// Hands out empty scenes by name and remembers which were asked for. With a build order
// the scenes also have build indices.
class RecordingScenes : public SceneSource {
 public:
  std::vector<std::string> loaded;
  std::vector<std::string> order;
  std::vector<std::string> missing;  // names that are in no build order: their loads fail
  std::string resolve(const std::string& name) const override {
    return std::find(missing.begin(), missing.end(), name) == missing.end() ? name : std::string();
  }
  std::string nameAt(int index) const override {
    return index >= 0 && index < sceneCount() ? order[static_cast<size_t>(index)] : std::string();
  }
  int buildIndexOf(const std::string& name) const override {
    auto it = std::find(order.begin(), order.end(), name);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  int sceneCount() const override { return static_cast<int>(order.size()); }
  std::unique_ptr<Scene> build(Runtime& runtime, const std::string& name) override {
    loaded.push_back(name);
    return std::make_unique<Scene>(runtime, name, buildIndexOf(name));
  }
};

// A flow test's services: a save store in a data folder of the test's own, the event
// log as the analytics client and the recording scene source, all on one runtime.
struct RecordedServices {
  std::filesystem::path dataDir;
  Store* store = nullptr;
  EventLog* events = nullptr;
  RecordingScenes* scenes = nullptr;
};

// `tag` starts the data folder's name; the folder is the test's to remove.
inline RecordedServices installRecordedServices(Runtime& rt, const std::string& tag) {
  RecordedServices s;
  s.dataDir = std::filesystem::temp_directory_path() /
              (tag + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(s.dataDir);
  s.store = &rt.provide(Store::open(s.dataDir / "store.db", [](const std::string&) {}));
  s.events = &static_cast<EventLog&>(rt.provide<AnalyticsClient>(std::make_unique<EventLog>()));
  auto source = std::make_unique<RecordingScenes>();
  s.scenes = source.get();
  rt.setSceneSource(std::move(source));
  return s;
}

}  // namespace tf
