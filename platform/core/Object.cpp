#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace tf {

ObjectRef::ObjectRef(Object* object) : id_(object ? object->id() : Id{}) {}
Object* ObjectRef::get() const { return static_cast<Object*>(HandleTable::objects().get(id_)); }

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {
  id_ = HandleTable::objects().add(this);
}

Object::~Object() { HandleTable::objects().remove(id_); }

Runtime& Object::runtime() const { return scene_.runtime(); }

void Object::setLayer(int layer) { layer_ = layer; }


void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  propagateActive(was);
}

void Object::propagateActive(bool wasActive) {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->object().activeInHierarchy_);
  if (now == wasActive) return;
  // Pooled effects show and hide objects many times a second, so the work lists borrow
  // the scene's spare capacity; a hook that shows or hides another object while they
  // are in use gets lists of its own.
  std::vector<Object*> ownChanged, ownStack;
  const bool borrowed = !scene_.activeListsBusy_;
  std::vector<Object*>& changed = borrowed ? scene_.spareActiveChanged_ : ownChanged;
  std::vector<Object*>& stack = borrowed ? scene_.spareActiveStack_ : ownStack;
  struct Lend {
    Scene& scene;
    bool borrowed;
    ~Lend() {
      if (borrowed) scene.activeListsBusy_ = false;
    }
  } lend{scene_, borrowed};
  if (borrowed) scene_.activeListsBusy_ = true;
  changed.clear();
  stack.assign(1, this);
  // First every flag of the subtree, so that hooks see the whole new state; a hidden
  // descendant's subtree was inactive before and after and keeps its flags.
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (o != this && !o->activeSelf_) continue;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (Transform* child : o->transform_.children()) stack.push_back(&child->object());
  }
  // Then each component reports its own change once.
  for (Object* o : changed) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyPending_) continue;
      if (!c->awoken_ && o->activeInHierarchy()) {
        if (scene_.batchDepth_ == 0) c->doAwake();
      }
      c->refreshEnabled();
    }
  }
}

std::string Object::path() const {
  std::string p;
  for (const Transform* t = &transform_; t; t = t->parent()) p = "/" + t->object().name() + p;
  return p;
}

Component* Object::addComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  if (!c->classInfo_) c->classInfo_ = runtime().types().find(typeid(*c));
  components_.push_back(std::move(component));
  scene_.registerComponent(*c);
  return c;
}

Component* Object::getComponent(const std::string& className) const {
  for (auto& c : components_)
    if (!c->destroyPending() && c->classInfo() && c->classInfo()->name == className) return c.get();
  return nullptr;
}

void Object::removeComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == component; });
  if (it != components_.end()) components_.erase(it);
}

}  // namespace tf
