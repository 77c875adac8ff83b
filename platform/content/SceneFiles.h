#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace tf {

// content/build.json: the scene build order and the aliases under which scenes are
// also loaded ("Mainmenu" -> "MainMenu").
struct BuildOrder {
  std::vector<std::string> scenes;
  std::map<std::string, std::string> aliases;
};
BuildOrder readBuildOrder(Runtime& runtime);  // throws ContentError

// Reads scenes from content/scenes/<Name>.json.
class FileSceneSource : public SceneSource {
 public:
  explicit FileSceneSource(BuildOrder order) : order_(std::move(order)) {}
  std::string resolve(const std::string& nameOrAlias) const override;
  std::string nameAt(int buildIndex) const override;
  int buildIndexOf(const std::string& name) const override;
  int sceneCount() const override { return static_cast<int>(order_.scenes.size()); }
  std::unique_ptr<Scene> build(Runtime& runtime, const std::string& name) override;
  const BuildOrder& order() const { return order_; }

 private:
  BuildOrder order_;
};

// Builds a scene from a file without waking it (the runtime wakes it when it becomes
// the active scene). Throws ContentError.
std::unique_ptr<Scene> buildSceneFile(Runtime& runtime, const std::string& file, const std::string& name,
                                      int buildIndex);

}  // namespace tf
