#pragma once
#include "platform/core/Handle.h"

namespace tf {

class Object;
class Component;

// A reference to an object that reads as empty once the object is destroyed or its
// scene is unloaded. Safe to keep in class-level (static) members.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(Object* object);  // NOLINT: references are assigned like pointers
  ObjectRef(Object& object) : ObjectRef(&object) {}

  Object* get() const;
  Object* operator->() const { return get(); }
  Object& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return id_ == other.id_; }
  Id id() const { return id_; }

 private:
  Id id_;
};

// A reference to a component of type T, with the same emptiness rules.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) : id_(idOf(component)) {}  // NOLINT
  T* get() const { return static_cast<T*>(HandleTable::components().get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  Id id() const { return id_; }

 private:
  static Id idOf(T* component);
  Id id_;
};

}  // namespace tf
