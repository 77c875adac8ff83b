#include "tools/assetgen/Noise.h"

#include <cmath>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace tf::assetgen {

float perlin(float u, float v, Period period, int seed) {
  // The seed moves the z slice, so each seed reads another field that still
  // tiles in u and v.
  return stb_perlin_noise3_seed(u * float(period.x), v * float(period.y), float(seed % 97) * 0.37f + 0.5f, period.x,
                                period.y, 0, seed);
}

float fbm(float u, float v, Period period, int octaves, float gain, int seed) {
  float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
  for (int octave = 0; octave < octaves && period.x <= 256 && period.y <= 256; ++octave) {
    sum += perlin(u, v, period, seed + octave * 31) * amplitude;
    total += amplitude;
    amplitude *= gain;
    period = {period.x * 2, period.y * 2};
  }
  // Gradient noise rarely reaches ±1; 1.6 brings the usual spread near it.
  return total > 0.0f ? sum / total * 1.6f : 0.0f;
}

uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

float hashUnit(uint32_t x) { return float(hash32(x) >> 8) * (1.0f / 16777216.0f); }

Cells cells(float u, float v, int period, uint32_t seed) {
  const float x = (u - std::floor(u)) * float(period);
  const float y = (v - std::floor(v)) * float(period);
  const int cx = int(std::floor(x)), cy = int(std::floor(y));
  Cells result{1e9f, 1e9f, 0, 0.0f, 0.0f};
  for (int oy = -1; oy <= 1; ++oy) {
    for (int ox = -1; ox <= 1; ++ox) {
      const int gx = cx + ox, gy = cy + oy;
      // The cell's identity wraps with the period, so the pattern tiles.
      const uint32_t wx = uint32_t((gx % period + period) % period);
      const uint32_t wy = uint32_t((gy % period + period) % period);
      const uint32_t id = hash32(seed ^ hash32(wx * 73856093u ^ wy * 19349663u));
      const float px = float(gx) + hashUnit(id);
      const float py = float(gy) + hashUnit(id ^ 0x9E3779B9u);
      const float dx = x - px, dy = y - py;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < result.nearest) {
        result.second = result.nearest;
        result = {d, result.second, id, dx, dy};
      } else if (d < result.second) {
        result.second = d;
      }
    }
  }
  return result;
}

}  // namespace tf::assetgen
