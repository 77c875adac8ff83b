#pragma once
#include <functional>
#include <string>

#include "platform/core/FieldCodec.h"

namespace tf {

struct FieldInfo {
  std::string name;
  bool isStatic = false;
  std::function<void(void* owner, const Json& value, FieldReader& reader)> read;
  std::function<Json(const void* owner)> write;
};

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::field(const char* name, M C::*member) {
  static_assert(std::is_base_of_v<C, T>, "field must belong to the described class or a base");
  out_.push_back({name, false,
                  [member](void* o, const Json& j, FieldReader& r) {
                    FieldCodec<M>::read(j, static_cast<T*>(o)->*member, r);
                  },
                  [member](const void* o) { return FieldCodec<M>::write(static_cast<const T*>(o)->*member); }});
  return *this;
}

template <class T>
template <class M>
Fields<T>& Fields<T>::staticField(const char* name, M* variable) {
  out_.push_back({name, true,
                  [variable](void*, const Json& j, FieldReader& r) { FieldCodec<M>::read(j, *variable, r); },
                  [variable](const void*) { return FieldCodec<M>::write(*variable); }});
  return *this;
}

template <Record T>
const std::vector<FieldInfo>& FieldCodec<T>::fields() {
  static const std::vector<FieldInfo> list = [] {
    std::vector<FieldInfo> l;
    Fields<T> f(l);
    T::describeRecord(f);
    return l;
  }();
  return list;
}

}  // namespace tf
