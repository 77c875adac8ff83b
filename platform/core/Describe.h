/*
 * Builds the entries that let code holding only a void pointer or a Component reference read,
 * write and call members by name. Each builder call appends one entry whose lambdas have captured
 * the member or variable pointer, then returns the builder for chaining. The lambdas cast back to
 * T without a check, so the caller must pass an object of the described class.
 */
#pragma once
// Included where descriptions are written (a component's describe, a record's
// describeRecord): turns each member into a FieldInfo through its type's codec, and
// each operation into a call that reads its argument the same way.
#include <type_traits>

#include "platform/core/FieldCodec.h"
#include "platform/core/Reflection.h"

namespace tf {
namespace detail {

// The void pointer must have been made from a T*, not from a pointer to one of its bases: it
// carries no offset, so the cast back could land on the wrong address.
template <class T, class M, class C>
FieldInfo memberField(std::string name, M C::*member, bool state) {
  static_assert(std::is_base_of_v<C, T>, "field must belong to the described class or a base");
  return {std::move(name), false, state,
          [member](void* o, const Json& j, FieldReader& r) { FieldCodec<M>::read(j, static_cast<T*>(o)->*member, r); },
          [member](const void* o, Json& out) { FieldCodec<M>::write(static_cast<const T*>(o)->*member, out); }};
}

}  // namespace detail

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::field(std::string name, M C::*member) {
  out_.push_back(detail::memberField<T>(std::move(name), member, false));
  return *this;
}

template <class T>
template <class M, class C>
ClassBuilder<T>& ClassBuilder<T>::field(std::string name, M C::*member) {
  info_.fields.push_back(detail::memberField<T>(std::move(name), member, false));
  return *this;
}

template <class T>
template <class M, class C>
ClassBuilder<T>& ClassBuilder<T>::state(std::string name, M C::*member) {
  info_.fields.push_back(detail::memberField<T>(std::move(name), member, true));
  return *this;
}

// A class-level member belongs to no one object, and outlives the scene: live state.
template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::staticField(std::string name, M* variable) {
  // The owner argument is ignored, so no object is needed, but the variable must live as long as
  // the description.
  info_.fields.push_back({std::move(name), true, true,
                          [variable](void*, const Json& j, FieldReader& r) { FieldCodec<M>::read(j, *variable, r); },
                          [variable](const void*, Json& out) { FieldCodec<M>::write(*variable, out); }});
  return *this;
}

template <class T>
template <class C>
ClassBuilder<T>& ClassBuilder<T>::op(std::string name, void (C::*fn)()) {
  static_assert(std::is_base_of_v<C, T>);
  info_.operations.push_back({std::move(name), false, [fn](Component& c, const Json*) {
                                (static_cast<T&>(c).*fn)();
                              }});
  return *this;
}

template <class T>
template <class C, class A>
ClassBuilder<T>& ClassBuilder<T>::op(std::string name, void (C::*fn)(A)) {
  static_assert(std::is_base_of_v<C, T>);
  using Arg = std::remove_cvref_t<A>;
  // Arg drops const and reference, so a const std::string& parameter is read into a local string
  // that lives through the call.
  info_.operations.push_back({std::move(name), true, [fn](Component& c, const Json* arg) {
                                Arg value{};
                                // Without an argument the value-initialised default is passed, 0
                                // for an int. NullFieldReader makes an asset or a non-null object
                                // reference fail with FieldError.
                                if (arg) {
                                  NullFieldReader reader;
                                  FieldCodec<Arg>::read(*arg, value, reader);
                                }
                                (static_cast<T&>(c).*fn)(value);
                              }});
  return *this;
}

}  // namespace tf
