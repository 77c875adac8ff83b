#pragma once

#include <cstdint>

namespace tf::assetgen {

// SplitMix64. The standard distributions are implementation-defined, so they
// could give other assets on another standard library; this gives the same
// sequence everywhere, which keeps the generated files byte-identical.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // In [0, 1).
  double uniform() { return double(next() >> 11) * 0x1.0p-53; }
  float range(float lo, float hi) { return lo + (hi - lo) * float(uniform()); }
  float bipolar() { return range(-1.0f, 1.0f); }
  // In [0, n).
  int below(int n) { return int(uniform() * n); }
  bool chance(double probability) { return uniform() < probability; }

 private:
  uint64_t state_;
};

}  // namespace tf::assetgen
