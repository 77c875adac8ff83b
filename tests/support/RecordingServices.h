#pragma once
// Stand-ins for the services a flow test watches: the analytics client and the scene
// loader, both remembering what they were asked.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Runtime.h"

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
  std::string resolve(const std::string& name) const override { return name; }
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

}  // namespace tf
