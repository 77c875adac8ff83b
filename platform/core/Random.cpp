#include "platform/core/Random.h"

namespace tf {

float Random::range(float a, float b) {
  // 24 random bits over 2^24 - 1 steps include both 0 and 1 exactly.
  uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
  return a + (b - a) * t;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Multiply-shift keeps the draw uniform enough for game ranges and is portable.
  uint64_t r = engine_() >> 32;
  return static_cast<int>(a + static_cast<int64_t>((r * span) >> 32));
}

}  // namespace tf
