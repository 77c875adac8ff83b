/*
 * Reads the scene list from build.json and builds scenes from their JSON files. FileSceneSource
 * answers questions about names and indices from the loaded BuildOrder, and its build passes the
 * file path and index on to buildSceneFile. That function parses the file, creates the objects in
 * an open batch and then applies their fields.
 */
#include "platform/content/SceneFiles.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"

namespace tf {

// The position in "scenes" becomes the build index, so the order in the file matters. "aliases"
// may be left out, but a wrongly typed entry in either stops the load with its JSON path.
BuildOrder readBuildOrder(Runtime& runtime) {
  const std::string file = "build.json";
  std::string error;
  auto text = readContentFile(runtime, file, &error);
  if (!text) throw ContentError(file, "", error);
  Json j = parseContentJson(*text, file);
  BuildOrder order;
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw ContentError(file, "/scenes", "expected a list of scene names");
  for (size_t i = 0; i < j["scenes"].size(); ++i) {
    const Json& s = j["scenes"][i];
    if (!s.is_string()) throw ContentError(file, "/scenes/" + std::to_string(i), "expected a scene name");
    order.scenes.push_back(s.get<std::string>());
  }
  if (j.contains("aliases")) {
    if (!j["aliases"].is_object()) throw ContentError(file, "/aliases", "expected {\"alias\": \"Scene\"}");
    for (auto it = j["aliases"].begin(); it != j["aliases"].end(); ++it) {
      if (!it.value().is_string()) throw ContentError(file, "/aliases/" + it.key(), "expected a scene name");
      order.aliases[it.key()] = it.value().get<std::string>();
    }
  }
  return order;
}

// Real scene names are tried before aliases, so an alias spelled like a scene has no effect. An
// unknown name gives an empty string.
std::string FileSceneSource::resolve(const std::string& n) const {
  for (auto& s : order_.scenes)
    if (s == n) return s;
  auto it = order_.aliases.find(n);
  return it == order_.aliases.end() ? std::string() : it->second;
}

// An index out of range gives an empty string rather than an error.
std::string FileSceneSource::nameAt(int i) const {
  return i >= 0 && i < sceneCount() ? order_.scenes[static_cast<size_t>(i)] : std::string();
}

// A name listed twice yields its first index, and an unlisted one yields -1.
int FileSceneSource::buildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < order_.scenes.size(); ++i)
    if (order_.scenes[i] == name) return static_cast<int>(i);
  return -1;
}

// Expects a scene name as used in the file system, so aliases have to go through resolve first.
std::unique_ptr<Scene> FileSceneSource::build(Runtime& runtime, const std::string& name) {
  return buildSceneFile(runtime, "scenes/" + name + ".json", name, buildIndexOf(name));
}

std::unique_ptr<Scene> buildSceneFile(Runtime& runtime, const std::string& file, const std::string& name,
                                      int buildIndex) {
  std::string error;
  auto text = readContentFile(runtime, file, &error);
  if (!text) throw ContentError(file, "", error);
  Json j = parseContentJson(*text, file);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw ContentError(file, "/objects", "a scene holds a list of objects under \"objects\"");
  auto scene = std::make_unique<Scene>(runtime, name, buildIndex);
  // The batch is still open when the scene is returned, unlike in instantiate, which ends its own.
  scene->beginBatch();
  ObjectBuilder builder(*scene, file);
  const Json& objects = j["objects"];
  for (size_t i = 0; i < objects.size(); ++i) builder.create(objects[i], "/objects/" + std::to_string(i), nullptr);
  // Must follow the loop, so that references can reach objects listed later, and must run while j
  // is alive, since the builder points into it.
  builder.applyFields();
  return scene;  // on a throw the unfinished scene is freed without any hook having run
}

}  // namespace tf
