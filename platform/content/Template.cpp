#include "platform/content/Template.h"

#include "platform/content/ContentFiles.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

Json parseContentJson(const std::string& text, const std::string& file) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Turn the byte offset into a line and column a person can find.
    size_t line = 1, col = 1;
    for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        col = 1;
      } else {
        ++col;
      }
    }
    std::string what = e.what();
    auto pos = what.find("parse error");
    throw ContentError(file, "line " + std::to_string(line) + ", column " + std::to_string(col),
                       "bad JSON: " + (pos == std::string::npos ? what : what.substr(pos)));
  }
}

std::shared_ptr<Template> loadTemplate(Runtime& runtime, const std::string& path) {
  std::string file = path;
  if (file.size() < 5 || file.substr(file.size() - 5) != ".json") file += ".json";
  std::string error;
  auto text = readContentFile(runtime, file, &error);
  if (!text) throw ContentError(file, "", error);
  return parseTemplate(*text, file);
}

std::shared_ptr<Template> parseTemplate(const std::string& text, const std::string& file) {
  Json j = parseContentJson(text, file);
  if (!j.is_object() || !j.contains("object") || !j["object"].is_object())
    throw ContentError(file, "", "a template holds one root object under \"object\"");
  auto t = std::make_shared<Template>();
  t->path = file;
  t->root = std::make_shared<const Json>(std::move(j["object"]));
  return t;
}

Object* instantiate(Scene& scene, const Template& tmpl, const Vec3* position, const Quat* rotation,
                    Transform* parent) {
  scene.beginBatch();
  ObjectBuilder builder(scene, tmpl.path);
  try {
    Object& root = builder.create(*tmpl.root, "", parent);
    builder.applyFields();
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setRotation(*rotation);
    scene.endBatch();
    return &root;
  } catch (const std::exception& e) {
    scene.abandonBatch(builder.created());
    scene.runtime().log().write(std::string("Instantiate failed: ") + e.what());
    return nullptr;
  }
}

Object* instantiate(Scene& scene, const Template& tmpl, const Vec3& position, const Quat& rotation) {
  return instantiate(scene, tmpl, &position, &rotation, nullptr);
}

}  // namespace tf
