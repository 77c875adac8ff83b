#pragma once
// Each component class describes itself once: its class name, fields and named
// operations. Scene loading, button wiring, invoke, sendMessage and the script player
// all read this one description.
//
//   class GameManager : public Component {
//    public:
//     TF_COMPONENT(GameManager);
//     int LifeCount = 0;         // set in the scene
//     int BikeCounter = 0;       // read from the store at start
//     static inline int CountFail = 0;
//     void GamePause();
//   };
//
//   // GameManager.cpp, which includes platform/core/Describe.h:
//   void GameManager::describe(ClassBuilder<GameManager>& c) {
//     c.TF_FIELD(LifeCount).TF_STATE(BikeCounter).TF_STATIC(CountFail).TF_OP(GamePause);
//   }
//
//   registerComponents<GameManager, ScoreStats>(runtime.types());  // under their class names
//
// TF_FIELD is a setting the scene gives. TF_STATE is live state the game sets while it
// runs: scripts read it, code writes it, a content file that sets it is a content
// error. TF_STATIC is a class-level member, live state as well. The explicit forms
// field("Name", &Self::member), state(...), staticField(...) and op("Name", &Self::fn)
// serve the few whose content name is not the member's. A private member's trailing
// underscore is dropped from its content name (isTrigger_ is "isTrigger").
//
// This header only declares; the member templates that build fields through their
// codecs are in Describe.h, included by the .cpp files that define descriptions.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/EnumNames.h"
#include "platform/core/FieldInfo.h"

namespace tf {

class Component;

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  // Throws FieldError when the argument does not fit the operation.
  std::function<void(Component& target, const Json* argument)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  const FieldInfo* field(const std::string& n) const;
  const OperationInfo* operation(const std::string& n) const;
};

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M, class C>
  ClassBuilder& field(std::string name, M C::*member);
  template <class M, class C>
  ClassBuilder& state(std::string name, M C::*member);
  template <class M>
  ClassBuilder& staticField(std::string name, M* variable);
  template <class C>
  ClassBuilder& op(std::string name, void (C::*fn)());
  template <class C, class A>
  ClassBuilder& op(std::string name, void (C::*fn)(A));

  // The fields and operations of a base class, as the base describes them.
  template <class Base>
  ClassBuilder& inherit() {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "inherit from a base class");
    ClassBuilder<Base> base(info_);
    Base::describe(base);
    return *this;
  }

 private:
  ClassInfo& info_;
};

class TypeRegistry {
 public:
  // Registers T under the class name its TF_COMPONENT line gives.
  template <class T>
  const ClassInfo& add() {
    static_assert(std::is_same_v<typename T::Self, T>, "the class needs a TF_COMPONENT line of its own");
    return add<T>(T::kClassName);
  }
  // Registers T under another name (a test's stand-in for a platform class).
  template <class T>
  const ClassInfo& add(const std::string& name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info->create = [] { return std::unique_ptr<Component>(new T()); };
    ClassBuilder<T> builder(*info);
    T::describe(builder);
    return insert(std::move(info));
  }
  const ClassInfo* find(const std::string& name) const;
  const ClassInfo* find(std::type_index type) const;
  // Creates a component by class name; empty when unknown.
  std::unique_ptr<Component> create(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  const ClassInfo& insert(std::unique_ptr<ClassInfo> info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, const ClassInfo*> byName_;
  std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

// One module's component classes, each under its class name.
template <class... Components>
void registerComponents(TypeRegistry& types) {
  (types.add<Components>(), ...);
}

}  // namespace tf

// The first line of a component's public section: its class name, a `Self` alias for
// the field macros, and its describe (defined in the class's .cpp file).
#define TF_COMPONENT(Class)                         \
  using Self = Class;                               \
  static constexpr const char* kClassName = #Class; \
  static void describe(::tf::ClassBuilder<Class>& c)

#define TF_STATE(member) state(::tf::contentName(#member), &Self::member)
#define TF_STATIC(member) staticField(::tf::contentName(#member), &Self::member)
#define TF_OP(member) op(#member, &Self::member)
