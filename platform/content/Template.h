#pragma once
#include <memory>
#include <string>

#include "platform/core/JsonFwd.h"
#include "platform/core/Math.h"

namespace tf {

class Scene;
class Object;
class Transform;
class Runtime;

// A stored object tree from which copies are created (a coin, a bike, a panel).
// Loaded once per path through the asset cache; copies are built from its JSON.
struct Template {
  std::string path;
  std::shared_ptr<const Json> root;  // the root object's description
};

Json parseContentJson(const std::string& text, const std::string& file);  // throws ContentError
std::shared_ptr<Template> loadTemplate(Runtime& runtime, const std::string& path);  // throws ContentError
// A template from a file's text, {"object": {...}}; throws ContentError naming `file`.
std::shared_ptr<Template> parseTemplate(const std::string& text, const std::string& file);

// Creates a copy of the template in the scene and wakes it (as creation during play does).
// Position and rotation are world values; null keeps the template's own. Returns null
// and logs when the template cannot be built; nothing of it then remains.
Object* instantiate(Scene& scene, const Template& tmpl, const Vec3* position = nullptr,
                    const Quat* rotation = nullptr, Transform* parent = nullptr);
Object* instantiate(Scene& scene, const Template& tmpl, const Vec3& position, const Quat& rotation);

}  // namespace tf
