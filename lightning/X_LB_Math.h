#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace tf::Calculator {

// Fast approximate square roots by bit tricks on the float's representation, and a
// normalisation built on them. The strike builder measures its bolts with Sqrt2.
// The shared scratch fields make these unsafe to call from several threads at once;
// the effect runs on the main thread only.
class X_LB_Math {
 public:
  // The scratch word, seen as a float (f) or as its bits (tmp). C++ does not allow
  // reading the member of a union that was not written last, so both views are
  // kept and each is set from the other with std::bit_cast: the same bits result.
  struct Word {
    float f;
    int32_t tmp;
    void setF(float value);
    void setTmp(int32_t value);
  };

  static inline float _xhalf = 0;
  static inline float _normLength = 0;
  static inline Word _u{0, 0};

  // Halves the exponent: within about 6 %, exact for even powers of two (4 gives 2).
  static float Sqrt(float z);
  // z times the fast inverse square root after one Newton step: within about 0.2 %.
  // Inputs are non-negative squared lengths.
  static float Sqrt2(float z);
  // The zero vector stays the zero vector rather than dividing by zero.
  static Vec3 Normalize(const Vec3& v);
};

}  // namespace tf::Calculator
