#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace tf {

class Scene;
class Object;
class Transform;
class Component;

// Builds objects from their JSON descriptions in two passes: first every object and
// component (so references can point anywhere in the file), then every field.
// Errors are ContentErrors naming the file and the JSON path.
class ObjectBuilder : public FieldReader {
 public:
  // No content nests objects this deep; a file that does is refused rather than built at a
  // cost that grows with the square of its depth (and a stack that may not hold it).
  static constexpr int kMaxDepth = 128;
  // Objects one scene file or one instantiation may make, templates within templates
  // included: a few instances nested a few times over would otherwise multiply without end.
  // A hundred times the largest shipped scene, and refused within a fraction of a second.
  static constexpr size_t kMaxObjects = 20000;

  // `outer` builds the file that holds this one as a template instance (null at the top).
  ObjectBuilder(Scene& scene, std::string file, const ObjectBuilder* outer = nullptr);

  Object& create(const Json& desc, const std::string& jsonPath, Transform* parent);
  void applyFields();
  const std::vector<Object*>& created() const { return created_; }

  ObjectRef object(const Json& ref) override;
  std::shared_ptr<void> asset(std::type_index type, const std::string& path) override;
  std::string typeName(std::type_index type) const override;

 private:
  struct PendingFields {
    Component* component;
    const Json* desc;
    std::string jsonPath;
  };
  struct PendingOverride {
    Object* instance;
    std::string key;
    const Json* value;
    std::string jsonPath;
  };
  Object& build(const Json& desc, const std::string& jsonPath, Transform* parent, int depth);
  Object& createInstance(const Json& desc, const std::string& jsonPath, Transform* parent, int depth);
  void applyCommon(Object& o, const Json& desc, const std::string& jsonPath, bool isInstance);
  void applyOverride(const PendingOverride& o);
  bool isBuilding(const std::string& templateFile) const;
  // Sets one field from content; unknown fields and live state are content errors.
  void readField(Component& c, const std::string& name, const Json& value, const std::string& jsonPath);
  // The files from templateFile's own down to this one's: "a.json -> b.json -> a.json".
  std::string loopThrough(const std::string& templateFile) const;
  [[noreturn]] void fail(const std::string& jsonPath, const std::string& problem) const;

  Scene& scene_;
  std::string file_;
  const ObjectBuilder* outer_;
  std::map<std::string, Object*> ids_;
  std::vector<Object*> created_;
  std::vector<PendingFields> fields_;
  std::vector<PendingOverride> overrides_;
  std::string currentPath_;  // JSON path of the field being read, for messages
  std::shared_ptr<size_t> objectsMade_;  // shared with the outer and inner builders
};

}  // namespace tf
