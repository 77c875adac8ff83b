/*
 * Reads settings.json and applies it in a fixed order: physics layers, then physics pools, then
 * web pages. Each part throws a ContentError at its first bad entry, which leaves the parts and
 * entries before it applied and skips the rest.
 */
#include "platform/app/Settings.h"

#include "platform/app/WebPage.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsPools.h"

namespace tf {

void applySettings(Runtime& runtime) {
  const std::string file = "settings.json";
  auto text = readContentFile(runtime, file);
  if (!text) return;
  Json j = parseContentJson(*text, file);
  if (!j.is_object()) throw ContentError(file, "", "settings are one JSON object");
  if (j.contains("physicsLayers")) {
    const Json& list = j["physicsLayers"];
    if (!list.is_array()) throw ContentError(file, "/physicsLayers", "expected a list of layer names");
    auto* layers = runtime.service<PhysicsLayers>();
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = "/physicsLayers/" + std::to_string(i);
      if (!list[i].is_string()) throw ContentError(file, at, "expected a layer name");
      // Without a PhysicsLayers service the names are still checked to be strings, but nothing is
      // declared, so a list of the wrong shape fails in either case.
      if (layers && !layers->declare(list[i].get<std::string>()))
        throw ContentError(file, at, "no room for another layer (32 at most) or an empty name");
    }
  }
  readPhysicsPools(runtime, j, file);
  readWebPages(runtime, j, file);
}

}  // namespace tf
