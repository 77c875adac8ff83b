#pragma once
// Each component class describes itself once: its class name, fields and named
// operations. Scene loading, button wiring, invoke, sendMessage and the script player
// all read this one description.
//
//   static void describe(ClassBuilder<GameManager>& c) {
//     c.field("LifeCount", &GameManager::LifeCount)
//      .staticField("CountFail", &GameManager::CountFail)
//      .op("GamePause", &GameManager::GamePause);
//   }
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FieldCodec.h"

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
class ClassBuilder : public Fields<T> {
 public:
  explicit ClassBuilder(ClassInfo& info) : Fields<T>(info.fields), info_(info) {}

  template <class M, class C>
  ClassBuilder& field(const char* name, M C::*member) {
    Fields<T>::field(name, member);
    return *this;
  }
  template <class M>
  ClassBuilder& staticField(const char* name, M* variable) {
    Fields<T>::staticField(name, variable);
    return *this;
  }
  template <class C>
  ClassBuilder& op(const char* name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.operations.push_back({name, false, [fn](Component& c, const Json*) {
                                  (static_cast<T&>(c).*fn)();
                                }});
    return *this;
  }
  template <class C, class A>
  ClassBuilder& op(const char* name, void (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back({name, true, [fn](Component& c, const Json* arg) {
                                  Arg value{};
                                  if (arg) {
                                    NullFieldReader reader;
                                    FieldCodec<Arg>::read(*arg, value, reader);
                                  }
                                  (static_cast<T&>(c).*fn)(value);
                                }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

class TypeRegistry {
 public:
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

}  // namespace tf
