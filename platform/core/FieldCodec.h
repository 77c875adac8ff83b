#pragma once
// How each field type is read from a content file and written back out (the script
// player compares fields in their written form). One codec per C++ type.
//
// This is the header that brings in the JSON library: include it where content is read
// or written, and Describe.h where descriptions are defined; headers include
// FieldInfo.h or Reflection.h instead.
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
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
  ObjectRef object(const Json& ref) override {
    if (!ref.is_null()) throw FieldError("object references are not allowed here");
    return {};
  }
  std::shared_ptr<void> asset(std::type_index, const std::string& path) override {
    throw FieldError("assets are not allowed here: " + path);
  }
  std::string typeName(std::type_index t) const override { return t.name(); }
};

template <class T>
concept Record = requires(Fields<T>& f) { T::describeRecord(f); };

std::string jsonTypeName(const Json& j);

template <>
struct FieldCodec<bool> {
  static void read(const Json& j, bool& v, FieldReader&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + jsonTypeName(j));
    v = j.get<bool>();
  }
  static Json write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const Json& j, T& v, FieldReader&) {
    if (j.is_number_integer()) {
      v = j.get<T>();
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
      v = static_cast<T>(j.get<double>());
    } else {
      throw FieldError("expected an integer, got " + jsonTypeName(j));
    }
  }
  static Json write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(const Json& j, T& v, FieldReader&) {
    if (!j.is_number()) throw FieldError("expected a number, got " + jsonTypeName(j));
    v = j.get<T>();
  }
  static Json write(const T& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& v, FieldReader&) {
    if (!j.is_string()) throw FieldError("expected a string, got " + jsonTypeName(j));
    v = j.get<std::string>();
  }
  static Json write(const std::string& v) { return v; }
};

void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what);

template <>
struct FieldCodec<Vec2> {
  static void read(const Json& j, Vec2& v, FieldReader&) { readFloats(j, &v.x, 2, 2, "[x, y]"); }
  static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
  static void read(const Json& j, Vec3& v, FieldReader&) { readFloats(j, &v.x, 3, 3, "[x, y, z]"); }
  static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Vec4> {
  static void read(const Json& j, Vec4& v, FieldReader&) { readFloats(j, &v.x, 4, 4, "[x, y, z, w]"); }
  static Json write(const Vec4& v) { return Json::array({v.x, v.y, v.z, v.w}); }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
  static void read(const Json& j, Quat& v, FieldReader&);
  static Json write(const Quat& v);
};
// Colours: [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& v, FieldReader&);
  static Json write(const Color& v) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const Json& j, E& v, FieldReader&) {
    if constexpr (EnumNames<E>::defined) {
      if (j.is_string()) {
        const auto& names = EnumNames<E>::names();
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i] == j.get<std::string>()) {
            v = static_cast<E>(i);
            return;
          }
        std::string all;
        for (auto& n : names) all += (all.empty() ? "" : ", ") + n;
        throw FieldError("unknown value \"" + j.get<std::string>() + "\"; expected one of " + all);
      }
    }
    if (!j.is_number_integer()) throw FieldError("expected an enumeration value, got " + jsonTypeName(j));
    int n = j.get<int>();
    if constexpr (EnumNames<E>::defined) {
      // A number past the named values would index past the tables the enumeration keys.
      if (n < 0 || n >= static_cast<int>(EnumNames<E>::names().size()))
        throw FieldError("enumeration value " + std::to_string(n) + " is out of range 0.." +
                         std::to_string(EnumNames<E>::names().size() - 1));
    }
    v = static_cast<E>(n);
  }
  static Json write(const E& v) {
    if constexpr (EnumNames<E>::defined) {
      const auto& names = EnumNames<E>::names();
      auto i = static_cast<size_t>(v);
      if (i < names.size()) return names[i];
    }
    return static_cast<int>(v);
  }
};

template <>
struct FieldCodec<ObjectRef> {
  static void read(const Json& j, ObjectRef& v, FieldReader& r) { v = r.object(j); }
  static Json write(const ObjectRef& v);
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
  static Json write(const Ref<T>& v) {
    if (!v) return nullptr;
    return v->object().path();
  }
};

template <class T>
struct FieldCodec<Asset<T>> {
  static void read(const Json& j, Asset<T>& v, FieldReader& r) {
    if (j.is_null()) {
      v = {};
      return;
    }
    if (!j.is_string()) throw FieldError("expected an asset path, got " + jsonTypeName(j));
    auto path = j.get<std::string>();
    v = Asset<T>(std::static_pointer_cast<T>(r.asset(typeid(T), path)), path);
  }
  static Json write(const Asset<T>& v) {
    if (!v) return nullptr;
    return v.path();
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, FieldReader& r) {
    if (!j.is_array()) throw FieldError("expected a list, got " + jsonTypeName(j));
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(j[i], out[i], r);
      } catch (const FieldError& e) {
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    v = std::move(out);
  }
  static Json write(const std::vector<T>& v) {
    Json out = Json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::write(e));
    return out;
  }
};

void readRecordFields(const std::vector<FieldInfo>& fields, void* owner, const Json& j, FieldReader& r);
Json writeRecordFields(const std::vector<FieldInfo>& fields, const void* owner);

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
  static Json write(const T& v) { return writeRecordFields(fields(), &v); }
};

}  // namespace tf
