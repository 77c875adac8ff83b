/*
 * Converts between Euler degrees and quaternions, wraps angles and blends values. eulerFromQuat
 * undoes the exact multiplication order of quatFromEuler, so the two must change together. Its
 * angles leave through normalizeAngle, and the blends take their factor through clamp01.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.f;
}

Quat quatFromEuler(const Vec3& d) {
  Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

float normalizeAngle(float a) {
  a = std::fmod(a, 360.f);
  if (a < 0) a += 360.f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which must read as 0.
  if (a >= 360.f) a -= 360.f;
  return a;
}

float deltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.f);
  if (d > 180.f) d -= 360.f;
  // From 350 to 10 the remainder is -340, which becomes 20.
  if (d <= -180.f) d += 360.f;
  return d;
}

Vec3 eulerFromQuat(const Quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. For R = Ry*Rx*Rz, R(1,2) = -sin(x).
  float r12 = m[2][1], r02 = m[2][0], r22 = m[2][2], r10 = m[0][1], r11 = m[1][1];
  // Rounding can push the sine just past 1, where asin gives NaN.
  float sx = std::clamp(-r12, -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(r02, r22);
    z = std::atan2(r10, r11);
  } else {  // gimbal lock: fold Z into Y
    float r20 = m[0][2], r00 = m[0][0];
    y = std::atan2(-r20, r00);
    z = 0;
  }
  return {normalizeAngle(x / kDeg), normalizeAngle(y / kDeg), normalizeAngle(z / kDeg)};
}

float clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

int addSaturated(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Only operands of the same sign overflow, so b alone tells which limit was passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
Quat lerp(const Quat& a, const Quat& b, float t) {
  t = clamp01(t);
  // A quaternion and its negative are the same rotation; flipping one blends the shorter way
  // round.
  Quat bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                             a.z + (bb.z - a.z) * t));
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = glm::normalize(forward);
  // An up parallel to forward gives a zero cross product that cannot be normalized, so Z replaces
  // it.
  Vec3 u = std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f ? Vec3(0, 0, 1) : up;
  Vec3 r = glm::normalize(glm::cross(u, -f));  // +X
  Vec3 realUp = glm::cross(-f, r);
  glm::mat3 m(r, realUp, -f);  // columns: right, up, back (+Z)
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace tf
