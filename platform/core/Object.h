#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace tf {

class Component;
class Scene;
class Runtime;

// A scene object: name, tag, layer, active flag, transform and components.
// Objects are owned by their scene; keep an ObjectRef, never a raw pointer, across frames.
class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Id id() const { return id_; }
  Scene& scene() const { return scene_; }
  Runtime& runtime() const;
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);  // layers are indices into the physics layer table

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs onEnable/onDisable (and a first awake) on every component whose
  // object becomes active or inactive in the hierarchy.
  void setActive(bool active);

  bool destroyPending() const { return destroyPending_; }
  std::string path() const;  // "/Root/Child" from the scene root

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* addComponent(std::unique_ptr<Component> component);
  template <class T>
  T* addComponent();
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  Component* getComponent(const std::string& className) const;

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;
  void removeComponent(Component* component);  // frees it now
  void propagateActive(bool wasActive);

  Scene& scene_;
  Id id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Kept up to date by setActive and reparenting, since every pass asks it of every component.
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tf

#include "platform/core/Component.h"

namespace tf {

template <class T>
T* Object::addComponent() {
  return static_cast<T*>(addComponent(std::make_unique<T>()));
}

template <class T>
T* Object::getComponent() const {
  for (auto& c : components_)
    if (!c->destroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->object().getComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto& c : components_)
    if (!c->destroyPending())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* child : transform_.children()) {
    auto sub = child->object().getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace tf
