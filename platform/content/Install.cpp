/*
 * Wires content into a runtime: the root folder, the template loader and the scene source built
 * from build.json.
 */
#include "platform/content/Install.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/SceneFiles.h"
#include "platform/content/Template.h"
#include "platform/core/Runtime.h"

namespace tf {

void installContent(Runtime& runtime, const std::string& contentRoot) {
  // The config must be in place before readBuildOrder below, which finds build.json through its
  // root.
  auto& cfg = runtime.provide(std::make_unique<ContentConfig>());
  cfg.root = contentRoot;
  runtime.assets().setLoader<Template>("template", [&runtime](const std::string& path) {
    return loadTemplate(runtime, path);
  });
  runtime.setSceneSource(std::make_unique<FileSceneSource>(readBuildOrder(runtime)));
}

}  // namespace tf
