#pragma once

#include <cstdint>

namespace tf::assetgen {

// Noise over the unit square that tiles: (u, v), (u + 1, v) and (u, v + 1)
// give the same value. A period is how many noise cells span the square
// along an axis; gradient-noise periods must be powers of two up to 256.
// Different periods across and along stretch the noise: wood grain, brushing.

struct Period {
  int x, y;
};

// Gradient noise, roughly in [-1, 1].
float perlin(float u, float v, Period period, int seed);
// Octaves of gradient noise, each twice the period and `gain` times the
// amplitude of the last; normalised back to roughly [-1, 1]. Octaves whose
// period would pass 256 are left out.
float fbm(float u, float v, Period period, int octaves, float gain, int seed);

// Cellular noise (any whole period): one jittered feature point per cell. `nearest` and `second`
// are distances (in cells) to the two closest points; `id` names the nearest
// point's cell, so each pebble or stone can get its own colour.
struct Cells {
  float nearest;
  float second;
  uint32_t id;
  float dx, dy;  // from the nearest point to (u, v), in cells
};
Cells cells(float u, float v, int period, uint32_t seed);

// A well-mixed 32-bit hash, for per-cell random values.
uint32_t hash32(uint32_t x);
// Uniform in [0, 1) from a hash.
float hashUnit(uint32_t x);

}  // namespace tf::assetgen
