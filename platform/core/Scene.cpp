#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace tf {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {
  // Room for the destructions of a busy frame, made now rather than at the first coin
  // collected in play.
  constexpr size_t kDestroyRoom = 32;
  for (auto* list : {&destroyObjects_, &spareObjects_, &spareDoomed_, &spareStack_}) list->reserve(kDestroyRoom);
  destroyComponents_.reserve(kDestroyRoom);
  spareComponents_.reserve(kDestroyRoom);
}

Scene::~Scene() {
  tearingDown_ = true;
  // Hooks first, while every object still exists, then free everything.
  std::vector<Component*> all = components_;
  for (Component* c : all) c->doDestroy();
  components_.clear();
  for (auto& o : objects_) o->transform_.children_.clear(), o->transform_.parent_ = nullptr;
  objects_.clear();
  for (auto it = extensionOrder_.rbegin(); it != extensionOrder_.rend(); ++it) {
    for (auto& [type, ext] : extensions_)
      if (ext.get() == *it) ext.reset();
  }
}

Object& Scene::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& o = *objects_.back();
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
    o.activeInHierarchy_ = parent->object().activeInHierarchy_;
  }
  return o;
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> out;
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->destroyPending_) out.push_back(o.get());
  return out;
}

Object* Scene::find(const std::string& path) const {
  size_t start = path.find_first_not_of('/');
  if (start == std::string::npos) return nullptr;
  size_t slash = path.find('/', start);
  std::string first = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
  for (auto& o : objects_) {
    if (o->transform_.parent() || o->destroyPending_ || o->name() != first) continue;
    if (slash == std::string::npos) return o.get();
    if (Transform* t = o->transform_.find(path.substr(slash + 1))) return &t->object();
  }
  return nullptr;
}

Object* Scene::findWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyPending_ && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

Component* Scene::findFirst(const std::string& className) const {
  for (Component* c : components_)
    if (!c->destroyPending() && c->classInfo() && c->classInfo()->name == className) return c;
  return nullptr;
}

void Scene::registerComponent(Component& c) {
  components_.push_back(&c);
  ++membership_;
  unstarted_.push_back(&c);
  if (batchDepth_ > 0) {
    unawoken_.push_back(&c);
  } else if (c.object().activeInHierarchy()) {
    c.doAwake();
    c.refreshEnabled();
  }
}

void Scene::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  awakeNew();
}

void Scene::awakeNew() {
  // Awake and enable each component in creation order; those of inactive objects
  // wake when their object is first shown.
  std::vector<Component*> batch;
  batch.swap(unawoken_);
  for (Component* c : batch) {
    if (c->destroyPending_ || !c->object().activeInHierarchy()) continue;
    c->doAwake();
    c->refreshEnabled();
  }
}

void Scene::abandonBatch(const std::vector<Object*>& created) {
  std::vector<Object*> doomed = created;
  for (Object* o : doomed) {
    for (auto& c : o->components_) {
      c->destroyed_ = true;  // never woke: no hooks
      components_.erase(std::remove(components_.begin(), components_.end(), c.get()), components_.end());
      ++membership_;
      unawoken_.erase(std::remove(unawoken_.begin(), unawoken_.end(), c.get()), unawoken_.end());
      if (!c->started_) forgetUnstarted(c.get());
    }
    o->transform_.detach();
  }
  for (Object* o : doomed) {
    for (Transform* ch : o->transform_.children_) ch->parent_ = nullptr;
    o->transform_.children_.clear();
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](auto& p) { return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end(); }),
                 objects_.end());
  if (batchDepth_ > 0) --batchDepth_;
}

void Scene::destroy(Object& object) {
  if (object.destroyPending_) return;
  markDestroy(object);
  destroyObjects_.push_back(&object);
}

void Scene::markDestroy(Object& object) {
  object.destroyPending_ = true;
  for (Transform* child : object.transform_.children()) markDestroy(child->object());
}

void Scene::destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyComponents_.push_back(&component);
}

void Scene::destroyImmediate(Object& object) {
  destroy(object);
  flushDestroyed();
}

template <class Fn>
void Scene::forEachUpdatable(Fn&& fn) {
  // Index loop over the count at entry: components created by a callback join the next pass.
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->isActiveAndEnabled()) fn(*c);
  }
}

void Scene::runStarts() {
  // Only the components that have not started are walked (those of hidden objects wait
  // here until shown), in creation order. start may create more components; they join
  // the end of the list and start in this same pass, before any update.
  size_t kept = 0;
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->started_) continue;
    if (!c->awoken_ || !c->isActiveAndEnabled()) {
      unstarted_[kept++] = c;
      continue;
    }
    c->doStart();
  }
  unstarted_.resize(kept);
}

void Scene::forgetUnstarted(Component* c) {
  unstarted_.erase(std::remove(unstarted_.begin(), unstarted_.end(), c), unstarted_.end());
}

void Scene::runFixedUpdate() { forEachUpdatable([](Component& c) { c.fixedUpdate(); }); }
void Scene::runUpdate() { forEachUpdatable([](Component& c) { c.update(); }); }
void Scene::runLateUpdate() { forEachUpdatable([](Component& c) { c.lateUpdate(); }); }

namespace {
// One of the scene's spare lists, emptied, for a flush to work in; the flush hands it
// back when done. A flush from inside onDestroy finds the spares taken and starts fresh.
template <class T>
std::vector<T> takeSpare(std::vector<T>& spare) {
  std::vector<T> v = std::move(spare);
  v.clear();
  return v;
}
}  // namespace

void Scene::flushDestroyed() {
  // onDestroy may destroy more; loop until nothing is pending. The lists keep their
  // capacity from one flush to the next, so that destroying a coin allocates nothing.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Component*> comps = takeSpare(spareComponents_);
    comps.swap(destroyComponents_);
    for (Component* c : comps) {
      if (c->object().destroyPending_) continue;  // goes with its object below
      c->doDestroy();
      if (!c->started_) forgetUnstarted(c);
      components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
      ++membership_;
      c->object().removeComponent(c);
    }
    std::vector<Object*> objs = takeSpare(spareObjects_);
    objs.swap(destroyObjects_);
    std::vector<Object*> doomed = takeSpare(spareDoomed_);
    std::vector<Object*> stack = takeSpare(spareStack_);
    for (Object* o : objs) {
      stack.push_back(o);
      while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        doomed.push_back(x);
        for (Transform* ch : x->transform_.children()) stack.push_back(&ch->object());
      }
    }
    for (Object* o : doomed)
      for (auto& c : o->components_) {
        c->destroyPending_ = true;
        c->doDestroy();
      }
    for (Object* o : doomed) {
      for (auto& c : o->components_) {
        if (!c->started_) forgetUnstarted(c.get());
        components_.erase(std::remove(components_.begin(), components_.end(), c.get()), components_.end());
        ++membership_;
        unawoken_.erase(std::remove(unawoken_.begin(), unawoken_.end(), c.get()), unawoken_.end());
      }
    }
    for (Object* o : objs) o->transform_.detach();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](auto& p) {
                                    return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
                                  }),
                   objects_.end());
    spareComponents_ = std::move(comps);
    spareObjects_ = std::move(objs);
    spareDoomed_ = std::move(doomed);
    spareStack_ = std::move(stack);
  }
}

}  // namespace tf
