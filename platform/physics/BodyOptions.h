#pragma once
// The small value types of a rigid body: how a force is applied, which axes are
// frozen, and how collisions are detected.
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldInfo.h"

namespace tf {

enum class ForceMode {
  Force,           // newtons, spread over one physics step and divided by the mass
  Acceleration,    // metres per second squared over one step, whatever the mass
  Impulse,         // newton-seconds, at once, divided by the mass
  VelocityChange,  // metres per second, at once, whatever the mass
};

enum class CollisionDetectionMode { Discrete, Continuous };

// Frozen axes in world space. Combine with |; content writes a list of names
// (["FreezePositionZ", "FreezeRotationX"]) or the integer mask.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

template <>
struct FieldCodec<RigidbodyConstraints> {
  static void read(const Json& j, RigidbodyConstraints& v, FieldReader& r);
  static void write(const RigidbodyConstraints& v, Json& out);
};

}  // namespace tf

TF_ENUM(tf::ForceMode, "Force", "Acceleration", "Impulse", "VelocityChange");
TF_ENUM(tf::CollisionDetectionMode, "Discrete", "Continuous");
