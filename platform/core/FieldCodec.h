#pragma once
// How each field type is read from a content file and written back out (the script
// player compares fields in their written form). One codec per C++ type.
//
// The codecs only pass JSON values along: every look inside a value happens in
// FieldCodec.cpp, so this header (and Describe.h, which builds descriptions from it)
// compiles without the JSON library. Code that parses or builds values includes Json.h.
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/EnumNames.h"
#include "platform/core/FieldInfo.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace tf {

// What a codec may ask of whoever is reading: resolve references and load assets.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  // Empty for null; throws FieldError for a reference that names nothing.
  virtual ObjectRef object(const Json& ref) = 0;
  // Throws FieldError when the asset cannot be loaded.
  virtual std::shared_ptr<void> asset(std::type_index type, const std::string& path) = 0;
  virtual std::string typeName(std::type_index type) const = 0;
};

// For values that hold no references (operation arguments, plain settings).
class NullFieldReader : public FieldReader {
 public:
  ObjectRef object(const Json& ref) override;
  std::shared_ptr<void> asset(std::type_index, const std::string& path) override;
  std::string typeName(std::type_index t) const override { return t.name(); }
};

template <class T>
concept Record = requires(Fields<T>& f) { T::describeRecord(f); };

std::string jsonTypeName(const Json& j);

// The looks inside a value that the codec templates need; each throws FieldError
// saying what it expected.
namespace json {
// A whole number (also written as 3.0) from least to most: 1e30 or 4294967296 for an int is
// refused, not cut down to fit.
long long readInteger(const Json& j, long long least, long long most);
// A number; past a float's range it is refused when it is to be one, not made infinite.
double readNumber(const Json& j, bool toFloat);
void writeInteger(Json& out, long long v);
void writeUnsigned(Json& out, unsigned long long v);
void writeNumber(Json& out, double v);
// A name from `names` or its index; without names any integer.
int readEnum(const Json& j, const std::vector<std::string>* names);
void writeEnum(Json& out, int v, const std::vector<std::string>* names);
// Empty for null.
std::optional<std::string> readPath(const Json& j);
void writePath(Json& out, const std::string* path);  // null: JSON null
size_t listSize(const Json& j);
const Json& listItem(const Json& j, size_t i);
void makeList(Json& out);
Json& appendListItem(Json& list);
}  // namespace json

template <>
struct FieldCodec<bool> {
  static void read(const Json& j, bool& v, FieldReader&);
  static void write(const bool& v, Json& out);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const Json& j, T& v, FieldReader&) {
    using Limits = std::numeric_limits<T>;
    constexpr auto most = static_cast<long long>(
        std::min<unsigned long long>(Limits::max(), std::numeric_limits<long long>::max()));
    v = static_cast<T>(json::readInteger(j, static_cast<long long>(Limits::min()), most));
  }
  static void write(const T& v, Json& out) {
    if constexpr (std::is_signed_v<T>)
      json::writeInteger(out, v);
    else
      json::writeUnsigned(out, v);
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(const Json& j, T& v, FieldReader&) {
    v = static_cast<T>(json::readNumber(j, std::is_same_v<T, float>));
  }
  static void write(const T& v, Json& out) { json::writeNumber(out, v); }
};

template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& v, FieldReader&);
  static void write(const std::string& v, Json& out);
};

template <>
struct FieldCodec<Vec2> {
  static void read(const Json& j, Vec2& v, FieldReader&);
  static void write(const Vec2& v, Json& out);
};
template <>
struct FieldCodec<Vec3> {
  static void read(const Json& j, Vec3& v, FieldReader&);
  static void write(const Vec3& v, Json& out);
};
template <>
struct FieldCodec<Vec4> {
  static void read(const Json& j, Vec4& v, FieldReader&);
  static void write(const Vec4& v, Json& out);
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
  static void read(const Json& j, Quat& v, FieldReader&);
  static void write(const Quat& v, Json& out);
};
// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& v, FieldReader&);
  static void write(const Color& v, Json& out);
};

// Enumerations with names (TF_ENUM) are written by name; a number past the named
// values would index past the tables the enumeration keys, so it is refused.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const std::vector<std::string>* names() {
    if constexpr (EnumNames<E>::defined)
      return &EnumNames<E>::names();
    else
      return nullptr;
  }
  static void read(const Json& j, E& v, FieldReader&) { v = static_cast<E>(json::readEnum(j, names())); }
  static void write(const E& v, Json& out) { json::writeEnum(out, static_cast<int>(v), names()); }
};

template <>
struct FieldCodec<ObjectRef> {
  static void read(const Json& j, ObjectRef& v, FieldReader& r) { v = r.object(j); }
  static void write(const ObjectRef& v, Json& out);
};

// A component reference is written as the object that carries it; the first
// component of the field's type on that object is taken.
template <class T>
struct FieldCodec<Ref<T>> {
  static void read(const Json& j, Ref<T>& v, FieldReader& r) {
    ObjectRef o = r.object(j);
    if (!o) {
      v = {};
      return;
    }
    T* c = o->template getComponent<T>();
    if (!c) throw FieldError("object '" + o->path() + "' has no " + r.typeName(typeid(T)));
    v = c;
  }
  static void write(const Ref<T>& v, Json& out) {
    if (!v) return json::writePath(out, nullptr);
    const std::string path = v->object().path();
    json::writePath(out, &path);
  }
};

template <class T>
struct FieldCodec<Asset<T>> {
  static void read(const Json& j, Asset<T>& v, FieldReader& r) {
    std::optional<std::string> path = json::readPath(j);
    if (!path) {
      v = {};
      return;
    }
    v = Asset<T>(std::static_pointer_cast<T>(r.asset(typeid(T), *path)), *path);
  }
  static void write(const Asset<T>& v, Json& out) { json::writePath(out, v ? &v.path() : nullptr); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, FieldReader& r) {
    std::vector<T> out(json::listSize(j));
    for (size_t i = 0; i < out.size(); ++i) {
      try {
        FieldCodec<T>::read(json::listItem(j, i), out[i], r);
      } catch (const FieldError& e) {
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    v = std::move(out);
  }
  static void write(const std::vector<T>& v, Json& out) {
    json::makeList(out);
    for (auto& e : v) FieldCodec<T>::write(e, json::appendListItem(out));
  }
};

void readRecordFields(const std::vector<FieldInfo>& fields, void* owner, const Json& j, FieldReader& r);
void writeRecordFields(const std::vector<FieldInfo>& fields, const void* owner, Json& out);

template <Record T>
struct FieldCodec<T> {
  static const std::vector<FieldInfo>& fields() {
    static const std::vector<FieldInfo> list = [] {
      std::vector<FieldInfo> l;
      Fields<T> f(l);
      T::describeRecord(f);
      return l;
    }();
    return list;
  }
  static void read(const Json& j, T& v, FieldReader& r) { readRecordFields(fields(), &v, j, r); }
  static void write(const T& v, Json& out) { writeRecordFields(fields(), &v, out); }
};

}  // namespace tf
