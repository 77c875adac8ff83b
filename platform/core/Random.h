#pragma once
#include <cstdint>
#include <random>

namespace tf {

// Seedable source with the game's two draw rules. The draws are computed here rather
// than with <random>'s distributions so that a seed gives the same run on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [a, b]: both ends can be drawn.
  float range(float a, float b);
  // Uniform integer from a to b, never b (a when b <= a).
  int range(int a, int b);
  float value() { return range(0.f, 1.f); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tf
