/*
 * Looks up component descriptions and builds components from them. The registry owns each
 * ClassInfo through classes_, and both maps point into it. Those pointers survive growth of the
 * list because it holds unique_ptrs.
 */
#include "platform/core/Reflection.h"

#include "platform/core/Component.h"

namespace tf {

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::operation(const std::string& n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

const ClassInfo& TypeRegistry::insert(std::unique_ptr<ClassInfo> info) {
  const ClassInfo* raw = info.get();
  // Checked before either map changes, so a refused name leaves the registry as it was.
  if (byName_.count(raw->name)) throw std::logic_error("component class registered twice: " + raw->name);
  byName_[raw->name] = raw;
  // A type added again under another name is found by type as its latest entry.
  byType_[raw->type] = raw;
  classes_.push_back(std::move(info));
  return *raw;
}

const ClassInfo* TypeRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> TypeRegistry::create(const std::string& name) const {
  const ClassInfo* info = find(name);
  if (!info || !info->create) return nullptr;
  auto c = info->create();
  // Object::addComponent looks up by type only when this is unset, so the requested name's
  // description is kept.
  c->classInfo_ = info;
  return c;
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (auto& c : classes_) out.push_back(c->name);
  return out;
}

}  // namespace tf
