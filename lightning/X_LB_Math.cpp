#include "lightning/X_LB_Math.h"

#include <bit>

namespace tf::Calculator {

namespace {

// The integer steps wrap as two's complement rather than overflowing: the same bits
// as the signed arithmetic wherever that is defined, and no undefined behaviour for
// the (out of contract) negative inputs where it is not.
int32_t minus(int32_t a, uint32_t b) { return std::bit_cast<int32_t>(std::bit_cast<uint32_t>(a) - b); }
int32_t plus(int32_t a, uint32_t b) { return std::bit_cast<int32_t>(std::bit_cast<uint32_t>(a) + b); }

}  // namespace

void X_LB_Math::Word::setF(float value) {
  f = value;
  tmp = std::bit_cast<int32_t>(value);
}

void X_LB_Math::Word::setTmp(int32_t value) {
  tmp = value;
  f = std::bit_cast<float>(value);
}

float X_LB_Math::Sqrt(float z) {
  if (z == 0) return 0;
  _u.setF(z);
  int32_t i = minus(_u.tmp, 0x800000u);  // 2^23: one off the exponent
  i >>= 1;                               // arithmetic shift: halves the exponent
  _u.setTmp(plus(i, 0x20000000u));       // 2^29: the halved bias back
  return _u.f;
}

float X_LB_Math::Sqrt2(float z) {
  if (z == 0) return 0;
  _xhalf = 0.5f * z;
  _u.setF(z);
  _u.setTmp(minus(0x5F375A86, std::bit_cast<uint32_t>(_u.tmp >> 1)));
  float y = _u.f;
  y = y * (1.5f - y * (y * _xhalf));
  return y * z;
}

Vec3 X_LB_Math::Normalize(const Vec3& v) {
  _normLength = Sqrt2(v.x * v.x + v.y * v.y + v.z * v.z);
  if (_normLength == 0) return Vec3(0);
  return {v.x / _normLength, v.y / _normLength, v.z / _normLength};
}

}  // namespace tf::Calculator
