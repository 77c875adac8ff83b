/*
 * Checks and converts JSON values into C++ fields and writes fields back as JSON. A reader throws
 * FieldError when a value does not fit, and the record reader puts the key in front as the error
 * passes outwards, so the final message leads to the bad value. Record fields are read through
 * their FieldInfo, which calls the codec of the member's type, so nested records come back through
 * the same functions.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/Json.h"

namespace tf {

// The names carry their article because callers append them straight after "got ".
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

Json FieldInfo::write(const void* owner) const {
  Json out;
  writeTo(owner, out);
  return out;
}

ObjectRef NullFieldReader::object(const Json& ref) {
  // Null passes as an empty reference, so a field or argument may still be left unset.
  if (!ref.is_null()) throw FieldError("object references are not allowed here");
  return {};
}

std::shared_ptr<void> NullFieldReader::asset(std::type_index, const std::string& path) {
  throw FieldError("assets are not allowed here: " + path);
}

namespace json {

long long readInteger(const Json& j, long long least, long long most) {
  bool fits = false;
  long long n = 0;
  // Tested first because is_number_integer is also true for unsigned values. Comparing before the
  // cast keeps a huge value from turning negative: with most = 127, 200 is refused and 100 is
  // returned.
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    fits = most >= 0 && u <= static_cast<unsigned long long>(most);
    n = fits ? static_cast<long long>(u) : 0;
  } else if (j.is_number_integer()) {
    n = j.get<long long>();
    fits = n >= least && n <= most;
  } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
    // 2^63 is the first double past a long long; converting it or more is undefined.
    const double d = j.get<double>();
    // The largest long long rounds up to 2^63 as a double, so comparing with most alone would let
    // 2^63 through.
    fits = d >= static_cast<double>(least) && d <= static_cast<double>(most) && d < 9223372036854775808.0;
    n = fits ? static_cast<long long>(d) : 0;
  } else {
    throw FieldError("expected an integer, got " + jsonTypeName(j));
  }
  if (!fits) {
    throw FieldError("the number " + j.dump() + " is out of range " + std::to_string(least) + ".." +
                     std::to_string(most));
  }
  return n;
}

double readNumber(const Json& j, bool toFloat) {
  if (!j.is_number()) throw FieldError("expected a number, got " + jsonTypeName(j));
  const double n = j.get<double>();
  // 1e39 is refused for a float, whose largest value is about 3.4e38, but passes for a double.
  if (toFloat && std::abs(n) > static_cast<double>(std::numeric_limits<float>::max()))
    throw FieldError("the number " + j.dump() + " is out of range of a 32-bit float");
  return n;
}

void writeInteger(Json& out, long long v) { out = v; }
void writeUnsigned(Json& out, unsigned long long v) { out = v; }
// A float arrives widened to double, so 0.1f is stored as about 0.10000000149.
void writeNumber(Json& out, double v) { out = v; }

// With the names "Splash" and "MainMenu", both "MainMenu" and the number 1 give 1, while 2 is
// refused as outside 0..1. The type check comes before readInteger, so 1.0 is refused here
// although readInteger would take it.
int readEnum(const Json& j, const std::vector<std::string>* names) {
  if (names && j.is_string()) {
    for (size_t i = 0; i < names->size(); ++i)
      if ((*names)[i] == j.get<std::string>()) return static_cast<int>(i);
    std::string all;
    for (auto& n : *names) all += (all.empty() ? "" : ", ") + n;
    throw FieldError("unknown value \"" + j.get<std::string>() + "\"; expected one of " + all);
  }
  if (!j.is_number_integer()) throw FieldError("expected an enumeration value, got " + jsonTypeName(j));
  const int n = static_cast<int>(readInteger(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  if (names && (n < 0 || n >= static_cast<int>(names->size())))
    throw FieldError("enumeration value " + std::to_string(n) + " is out of range 0.." +
                     std::to_string(names->size() - 1));
  return n;
}

// A value without a name is written as its number, so it still shows in the output: with two
// names, 5 is written as 5.
void writeEnum(Json& out, int v, const std::vector<std::string>* names) {
  if (names && v >= 0 && static_cast<size_t>(v) < names->size())
    out = (*names)[static_cast<size_t>(v)];
  else
    out = v;
}

std::optional<std::string> readPath(const Json& j) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_string()) throw FieldError("expected an asset path, got " + jsonTypeName(j));
  return j.get<std::string>();
}

void writePath(Json& out, const std::string* path) {
  if (path)
    out = *path;
  else
    out = nullptr;
}

size_t listSize(const Json& j) {
  if (!j.is_array()) throw FieldError("expected a list, got " + jsonTypeName(j));
  return j.size();
}

// There is no bounds check; i must be below listSize(j).
const Json& listItem(const Json& j, size_t i) { return j[i]; }
// An empty vector appends nothing, so this call is what makes it come out as [] and not null.
void makeList(Json& out) { out = Json::array(); }
// The new element starts as null. Fill it before appending again, because the next append may move
// the elements and leave this reference dangling.
Json& appendListItem(Json& list) { return list.emplace_back(); }

}  // namespace json

void FieldCodec<bool>::read(const Json& j, bool& v, FieldReader&) {
  if (!j.is_boolean()) throw FieldError("expected true or false, got " + jsonTypeName(j));
  v = j.get<bool>();
}
void FieldCodec<bool>::write(const bool& v, Json& out) { out = v; }

void FieldCodec<std::string>::read(const Json& j, std::string& v, FieldReader&) {
  if (!j.is_string()) throw FieldError("expected a string, got " + jsonTypeName(j));
  v = j.get<std::string>();
}
void FieldCodec<std::string>::write(const std::string& v, Json& out) { out = v; }

namespace {
// out must have room for maxCount floats in a row; the vector codecs pass &v.x and rely on the
// other members following it in order. The size check keeps the loop inside that room. Elements
// are stored as they pass, so a bad second element leaves the first already overwritten.
void readFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    throw FieldError(std::string("expected ") + what + ", got " + jsonTypeName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) throw FieldError(std::string("expected ") + what + " of numbers");
    out[i] = static_cast<float>(json::readNumber(j[i], true));
  }
}
}  // namespace

void FieldCodec<Vec2>::read(const Json& j, Vec2& v, FieldReader&) { readFloats(j, &v.x, 2, 2, "[x, y]"); }
void FieldCodec<Vec2>::write(const Vec2& v, Json& out) { out = Json::array({v.x, v.y}); }
void FieldCodec<Vec3>::read(const Json& j, Vec3& v, FieldReader&) { readFloats(j, &v.x, 3, 3, "[x, y, z]"); }
void FieldCodec<Vec3>::write(const Vec3& v, Json& out) { out = Json::array({v.x, v.y, v.z}); }
void FieldCodec<Vec4>::read(const Json& j, Vec4& v, FieldReader&) { readFloats(j, &v.x, 4, 4, "[x, y, z, w]"); }
void FieldCodec<Vec4>::write(const Vec4& v, Json& out) { out = Json::array({v.x, v.y, v.z, v.w}); }

void FieldCodec<Quat>::read(const Json& j, Quat& v, FieldReader&) {
  Vec3 e;
  // Read into a local first, so v keeps its old rotation if any angle is refused.
  readFloats(j, &e.x, 3, 3, "Euler angles [x, y, z] in degrees");
  v = quatFromEuler(e);
}

void FieldCodec<Quat>::write(const Quat& v, Json& out) {
  Vec3 e = eulerFromQuat(v);
  out = Json::array({e.x, e.y, e.z});
}

void FieldCodec<Color>::read(const Json& j, Color& v, FieldReader&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // Alpha starts at 255 so that the six-digit form is opaque. "#ff8000" scans to 255, 128, 0 and
    // becomes about (1, 0.502, 0, 1).
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = s.size() >= 7 && s[0] == '#' &&
              ((s.size() == 7 && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
               (s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
    if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    v = {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return;
  }
  // The last 1 stays as alpha when the list has only three numbers.
  float c[4] = {1, 1, 1, 1};
  readFloats(j, c, 3, 4, "a colour [r, g, b(, a)]");
  v = {c[0], c[1], c[2], c[3]};
}

// The list form is used even for a colour read from text, and alpha is written even if the content
// left it out.
void FieldCodec<Color>::write(const Color& v, Json& out) { out = Json::array({v.r, v.g, v.b, v.a}); }

void FieldCodec<ObjectRef>::write(const ObjectRef& v, Json& out) {
  if (!v)
    out = nullptr;
  else
    out = v->path();
}

// Members whose key is absent keep the value they had, so defaults set by the record survive.
// Fields are applied one by one: when a later key fails, the earlier ones have already been
// changed.
void readRecordFields(const std::vector<FieldInfo>& fields, void* owner, const Json& j, FieldReader& r) {
  if (!j.is_object()) throw FieldError("expected an object, got " + jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = nullptr;
    // The search does not stop at a match, so if two fields share a name the later one is used.
    for (auto& x : fields)
      if (x.name == it.key()) f = &x;
    if (!f) throw FieldError("unknown field \"" + it.key() + "\"");
    try {
      f->read(owner, it.value(), r);
    } catch (const FieldError& e) {
      // Each level adds its own key, so a bad max inside limits reads "limits: max: expected a
      // number, got a string".
      throw FieldError(it.key() + ": " + e.what());
    }
  }
}

void writeRecordFields(const std::vector<FieldInfo>& fields, const void* owner, Json& out) {
  out = Json::object();
  // Indexing inserts a null entry that the field then fills in place. isState is not looked at, so
  // live state is written along with settings.
  for (auto& f : fields) f.writeTo(owner, out[f.name]);
}

}  // namespace tf
