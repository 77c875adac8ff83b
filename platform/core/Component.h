#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tf {

class Object;
class Transform;
class Scene;
class Runtime;
class Time;
class Collider;  // defined by the physics module
struct ClassInfo;

// Base of every behaviour. Override only the hooks you need; the runtime calls them
// in the frame order written above the main loop (Runtime.cpp).
class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Id id() const { return id_; }
  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;
  const Time& time() const;
  const ClassInfo* classInfo() const { return classInfo_; }
  const std::string& className() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyPending() const { return destroyPending_; }
  bool started() const { return started_; }

  // Timed routines run at once up to their first wait and end with this component.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  // Delayed calls of this component's named operations (reflection), in scaled time.
  void invoke(const std::string& operation, float delaySeconds);
  void cancelInvoke(const std::string& operation);
  void cancelInvoke();
  bool isInvoking(const std::string& operation) const;

  void log(const std::string& line) const;

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}

 public:
  // Trigger callbacks come from the physics step; public so the physics module can call them.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}

 private:
  friend class Object;
  friend class Scene;
  friend class TypeRegistry;

  // Lifecycle steps driven by Scene/Object; each runs its hook at most once per state change.
  void doAwake();
  void refreshEnabled();  // onEnable/onDisable when isActiveAndEnabled changed
  void doStart();
  void doDestroy();

  Id id_;
  Object* object_ = nullptr;
  const ClassInfo* classInfo_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // what onEnable/onDisable last reported
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
};

template <class T>
Id Ref<T>::idOf(T* component) {
  return component ? static_cast<const Component*>(component)->id() : Id{};
}

}  // namespace tf
