#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/anim/AnimationClip.h"

namespace tf {

class Component;
class Runtime;

// How a clip reads and writes one float/colour property of a component.
struct PropertyAccessor {
  int width = 1;  // floats used in a Sample
  std::function<Sample(Component&)> get;
  std::function<void(Component&, const Sample&)> set;
};

// Typed accessors for animated properties that are not plain reflected fields
// (a renderer's own material colour, say). Modules register theirs at install; clips
// fall back to the reflected field of the same name.
class AnimatedProperties {
 public:
  // Throws std::logic_error when installAnim has not been called on this runtime.
  static AnimatedProperties& of(Runtime& runtime);

  void add(const std::string& className, const std::string& property, PropertyAccessor accessor);
  // The registered accessor, else one over the reflected numeric, vector or colour
  // field; empty when neither exists (the reason in *why).
  std::optional<PropertyAccessor> find(const Component& component, const std::string& property,
                                       std::string* why = nullptr) const;

 private:
  std::map<std::pair<std::string, std::string>, PropertyAccessor> accessors_;
};

}  // namespace tf
