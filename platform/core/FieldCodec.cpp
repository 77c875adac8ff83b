#include "platform/core/FieldCodec.h"

#include <cstdio>

#include "platform/core/FieldInfo.h"

namespace tf {

std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    throw FieldError(std::string("expected ") + what + ", got " + jsonTypeName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) throw FieldError(std::string("expected ") + what + " of numbers");
    out[i] = j[i].get<float>();
  }
}

void FieldCodec<Quat>::read(const Json& j, Quat& v, FieldReader&) {
  Vec3 e;
  readFloats(j, &e.x, 3, 3, "Euler angles [x, y, z] in degrees");
  v = quatFromEuler(e);
}

Json FieldCodec<Quat>::write(const Quat& v) {
  Vec3 e = eulerFromQuat(v);
  return Json::array({e.x, e.y, e.z});
}

void FieldCodec<Color>::read(const Json& j, Color& v, FieldReader&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = s.size() >= 7 && s[0] == '#' &&
              ((s.size() == 7 && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
               (s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
    if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    v = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return;
  }
  float c[4] = {1, 1, 1, 1};
  readFloats(j, c, 3, 4, "a colour [r, g, b(, a)]");
  v = {c[0], c[1], c[2], c[3]};
}

Json FieldCodec<ObjectRef>::write(const ObjectRef& v) {
  if (!v) return nullptr;
  return v->path();
}

void readRecordFields(const std::vector<FieldInfo>& fields, void* owner, const Json& j, FieldReader& r) {
  if (!j.is_object()) throw FieldError("expected an object, got " + jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = nullptr;
    for (auto& x : fields)
      if (x.name == it.key()) f = &x;
    if (!f) throw FieldError("unknown field \"" + it.key() + "\"");
    try {
      f->read(owner, it.value(), r);
    } catch (const FieldError& e) {
      throw FieldError(it.key() + ": " + e.what());
    }
  }
}

Json writeRecordFields(const std::vector<FieldInfo>& fields, const void* owner) {
  Json out = Json::object();
  for (auto& f : fields) out[f.name] = f.write(owner);
  return out;
}

}  // namespace tf
