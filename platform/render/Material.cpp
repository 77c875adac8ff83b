/*
 * Fills a material from JSON by walking its reflected field list. loadMaterial fetches the text,
 * and parseMaterial checks it and reads each field, with MaterialFieldReader resolving texture
 * paths through the runtime's assets. Failures at each stage are rethrown with the material's path
 * in front, and those from a field also carry its name.
 */
#include "platform/render/Material.h"

#include <stdexcept>

#include "platform/content/ContentFiles.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

void Material::describeRecord(Fields<Material>& f) {
  f.TF_FIELD(lit)
      .TF_FIELD(color)
      .TF_FIELD(mainTexture)
      .TF_FIELD(textureOffset)
      .TF_FIELD(textureScale)
      .TF_FIELD(transparent)
      .TF_FIELD(additive)
      .TF_FIELD(smoothness);
}

namespace {

// A material refers to textures but never to scene objects.
class MaterialFieldReader : public FieldReader {
 public:
  explicit MaterialFieldReader(Runtime& runtime) : runtime_(runtime) {}
  ObjectRef object(const Json&) override { throw FieldError("materials cannot refer to scene objects"); }
  std::shared_ptr<void> asset(std::type_index type, const std::string& path) override {
    try {
      return runtime_.assets().load(type, path);
    } catch (const std::exception& e) {
      // Turned into a FieldError so that parseMaterial's handler catches it and adds the file and
      // field to the message.
      throw FieldError(e.what());
    }
  }
  std::string typeName(std::type_index type) const override { return runtime_.assets().typeName(type); }

 private:
  Runtime& runtime_;
};

}  // namespace

std::shared_ptr<Material> parseMaterial(Runtime& runtime, const std::string& text, const std::string& path) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const Json::exception& e) {  // bad syntax, or a number past a double's range
    throw std::runtime_error("material " + path + ": not valid JSON: " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error("material " + path + ": expected an object, got " + jsonTypeName(j));
  const auto& fields = FieldCodec<Material>::fields();
  // Keys are checked before any field is read, so a misspelt one fails before textures are loaded.
  // Without this pass it would go unnoticed, as the loop below looks up only declared fields.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (auto& f : fields) known = known || f.name == it.key();
    if (!known) throw std::runtime_error("material " + path + ": unknown field \"" + it.key() + "\"");
  }
  auto material = std::make_shared<Material>();
  MaterialFieldReader reader(runtime);
  for (auto& f : fields) {
    auto it = j.find(f.name);
    // An absent field keeps its default from Material, so an empty object is a valid file.
    if (it == j.end()) continue;
    try {
      f.read(material.get(), *it, reader);
    } catch (const FieldError& e) {
      throw std::runtime_error("material " + path + ": field \"" + f.name + "\": " + e.what());
    }
  }
  return material;
}

std::shared_ptr<Material> loadMaterial(Runtime& runtime, const std::string& path) {
  std::string error;
  auto text = readContentFile(runtime, path, &error);
  if (!text) throw std::runtime_error("material " + path + ": " + error);
  return parseMaterial(runtime, *text, path);
}

}  // namespace tf
