#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"

namespace tf {

class Runtime;

// Per-scene state of a platform module (a physics world, a UI canvas list...).
// Destroyed with the scene, after its objects.
class SceneExtension {
 public:
  virtual ~SceneExtension() = default;
};

// The objects of one loaded scene and the passes over their components.
// Passes iterate safely while callbacks create and destroy objects: components
// added during a pass wait for the next one, destruction waits for the frame's end.
class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Runtime& runtime() const { return runtime_; }
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  Object& createObject(std::string name, Transform* parent = nullptr);
  std::vector<Object*> roots() const;
  // "/A/B" or "A/B" from the roots; the first match by name at each step.
  Object* find(const std::string& path) const;
  Object* findWithTag(const std::string& tag) const;
  void destroy(Object& object);        // at the end of the frame, with its children
  void destroy(Component& component);  // at the end of the frame
  void destroyImmediate(Object& object);

  template <class T>
  T* findFirst(bool includeInactive = false) const {
    for (Component* c : components_)
      if (!c->destroyPending() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> findAll(bool includeInactive = false) const {
    std::vector<T*> out;
    findAll(out, includeInactive);
    return out;
  }
  // The same into the caller's vector, which keeps its capacity from one frame to the
  // next, so a pass that runs every frame allocates nothing once it has grown.
  template <class T>
  void findAll(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    for (Component* c : components_)
      if (!c->destroyPending() && (includeInactive || c->object().activeInHierarchy()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  Component* findFirst(const std::string& className) const;
  // All live components in creation order.
  const std::vector<Component*>& components() const { return components_; }
  // Changes whenever a component joins or leaves the scene: a pass that keeps a list of
  // some of them finds them again only then.
  uint64_t membershipVersion() const { return membership_; }
  size_t objectCount() const { return objects_.size(); }

  template <class T>
  T& extension() {
    auto& slot = extensions_[typeid(T)];
    if (!slot) {
      slot = std::make_unique<T>(*this);
      extensionOrder_.push_back(slot.get());
    }
    return static_cast<T&>(*slot);
  }
  template <class T>
  T* findExtension() const {
    auto it = extensions_.find(typeid(T));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // While a batch is open (loading a file, instantiating a template) new components
  // are not awoken; closing the outermost batch awakes and enables them in order.
  void beginBatch() { ++batchDepth_; }
  void endBatch();
  // A batch that failed half-way: its objects vanish without any hook being called.
  void abandonBatch(const std::vector<Object*>& created);

  // Passes of the frame, called by the runtime.
  void runStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void flushDestroyed();
  bool hasPendingStarts() const { return !unstarted_.empty(); }

 private:
  friend class Object;
  friend class Component;
  void registerComponent(Component& c);
  void awakeNew();
  void markDestroy(Object& object);
  void forgetUnstarted(Component* c);
  template <class Fn>
  void forEachUpdatable(Fn&& fn);

  Runtime& runtime_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> unawoken_;
  std::vector<Object*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  // Capacity kept for flushDestroyed's work lists.
  std::vector<Component*> spareComponents_;
  std::vector<Object*> spareObjects_, spareDoomed_, spareStack_;
  // Capacity kept for Object::propagateActive's work lists, and whether a pass holds them.
  std::vector<Object*> spareActiveChanged_, spareActiveStack_;
  bool activeListsBusy_ = false;
  std::vector<Component*> unstarted_;  // creation order
  uint64_t membership_ = 0;
  int batchDepth_ = 0;
  bool tearingDown_ = false;
  std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
  std::vector<SceneExtension*> extensionOrder_;
};

}  // namespace tf
