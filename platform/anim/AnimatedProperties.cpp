/*
 * Resolves a component's property name to a getter and setter that work on float samples.
 * Accessors registered for the class and property win; otherwise one is built over the reflected
 * field, going through that field's JSON form. The shape of the value the field holds at lookup
 * fixes the accessor's width and whether it writes integers.
 */
#include "platform/anim/AnimatedProperties.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace tf {

AnimatedProperties& AnimatedProperties::of(Runtime& runtime) {
  auto* p = runtime.service<AnimatedProperties>();
  if (!p) throw std::logic_error("animation is not installed on this runtime (installAnim)");
  return *p;
}

void AnimatedProperties::add(const std::string& className, const std::string& property, PropertyAccessor accessor) {
  // Adding the same class and property again replaces the earlier accessor.
  accessors_[{className, property}] = std::move(accessor);
}

namespace {

// The written form tells the shape: a number, or a list of 2 to 4 numbers (vectors, colours).
int widthOf(const Json& j) {
  // Zero means the value can't be animated: [1, 0.5, 0] gives 3, while a bool, a one-element list
  // or a list holding a string gives 0.
  if (j.is_number()) return 1;
  if (!j.is_array() || j.size() < 2 || j.size() > 4) return 0;
  for (auto& e : j)
    if (!e.is_number()) return 0;
  return static_cast<int>(j.size());
}

// The closures keep the FieldInfo pointer, not a copy, so it must outlive the accessor.
PropertyAccessor reflected(const FieldInfo* f, int width, bool integral) {
  PropertyAccessor a;
  a.width = width;
  a.get = [f, width](Component& c) {
    Json j = f->write(&c);
    Sample s{};
    if (width == 1)
      s[0] = j.get<float>();
    else
      for (int i = 0; i < width; ++i) s[i] = j[i].get<float>();
    return s;
  };
  // Integer fields get a whole number, rounded to the nearest with halves away from zero: a sample
  // of 2.5 is written as 3.
  a.set = [f, width, integral](Component& c, const Sample& s) {
    Json j;
    if (width == 1)
      j = integral ? Json(static_cast<long long>(std::lround(s[0]))) : Json(s[0]);
    else
      for (int i = 0; i < width; ++i) j.push_back(s[i]);
    NullFieldReader none;
    f->read(&c, j, none);
  };
  return a;
}

}  // namespace

std::optional<PropertyAccessor> AnimatedProperties::find(const Component& component, const std::string& property,
                                                         std::string* why) const {
  const ClassInfo* info = component.classInfo();
  std::string className = info ? info->name : component.className();
  if (auto it = accessors_.find({className, property}); it != accessors_.end()) return it->second;
  const FieldInfo* f = info ? info->field(property) : nullptr;
  if (!f || f->isStatic) {
    if (why) *why = className + " has no property \"" + property + "\"";
    return std::nullopt;
  }
  Json now = f->write(&component);
  int width = widthOf(now);
  if (width == 0) {
    if (why) *why = className + "." + property + " is not a number, vector or colour";
    return std::nullopt;
  }
  return reflected(f, width, now.is_number_integer());
}

}  // namespace tf
