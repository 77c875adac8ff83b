#pragma once
// Right-handed, Y up, metres. Euler angles are degrees applied Z first, then X,
// then Y about the world axes (rotation = Ry * Rx * Rz), read back in [0, 360).
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace tf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
  Vec4 vec() const { return {r, g, b, a}; }
};

Quat quatFromEuler(const Vec3& degrees);
Vec3 eulerFromQuat(const Quat& q);  // each angle in [0, 360)
float normalizeAngle(float degrees);  // to [0, 360)
float deltaAngle(float from, float to);  // shortest signed difference, (-180, 180]

// Blends clamp their factor to 0..1; rotations blend normalised-linearly.
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
Quat lerp(const Quat& a, const Quat& b, float t);
float clamp01(float t);

// a + b, held at the int's least or greatest value instead of overflowing (scores, balances).
int addSaturated(int a, int b);

Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));  // forward is -Z

}  // namespace tf
