#include <algorithm>
#include <cmath>

#include "tools/assetgen/Noise.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Textures.h"

namespace tf::assetgen {
namespace {

constexpr int kSurfaceSize = 512;  // pixels; a ramp's metre or two at riding distance

// Per-pixel grain that tiles trivially: a hash of the pixel's own position.
float grain(float u, float v, uint32_t seed) {
  return hashUnit(seed ^ hash32(uint32_t(u * 4096.0f) * 7919u + uint32_t(v * 4096.0f))) - 0.5f;
}

Rgba grey(float level) { return {level, level, level, 1.0f}; }

}  // namespace

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

Image asphalt() {
  return generate(kSurfaceSize, kSurfaceSize, [](float u, float v) {
    // Worn patches, then the aggregate: small stones of their own shade set
    // in darker binder, then hairline cracks where the patches meet.
    float level = 0.3f + 0.05f * fbm(u, v, {4, 4}, 4, 0.5f, 11);
    const Cells stones = cells(u, v, 96, 12);
    const float radius = 0.3f + 0.15f * hashUnit(stones.id);
    const float stone = 1.0f - smoothstep(radius - 0.08f, radius, stones.nearest);
    const float stoneShade = 0.2f + 0.32f * hashUnit(stones.id ^ 0x51u);
    level = level * (1.0f - stone * 0.8f) + stoneShade * stone * 0.8f;
    level += 0.04f * fbm(u, v, {64, 64}, 2, 0.5f, 13) + 0.05f * grain(u, v, 14);
    const Cells slabs = cells(u, v, 5, 15);
    const float crackMask = smoothstep(0.1f, 0.35f, fbm(u, v, {8, 8}, 3, 0.5f, 16));
    const float crack = (1.0f - smoothstep(0.0f, 0.025f, slabs.second - slabs.nearest)) * crackMask;
    level = level * (1.0f - crack * 0.6f);
    return Rgba{level * 0.98f, level, level * 1.04f, 1.0f};
  });
}

Image dirt() {
  return generate(kSurfaceSize, kSurfaceSize, [](float u, float v) {
    // Packed earth that shifts between drier and damper tones, clods, and
    // pebbles lit from the top left so they stand out of the ground.
    const float damp = fbm(u, v, {4, 4}, 5, 0.55f, 21);
    const float clods = fbm(u, v, {16, 16}, 3, 0.5f, 22);
    Rgba ground = mix(hex(0x8A6440), hex(0x5E4128), smoothstep(-0.5f, 0.6f, damp));
    ground = shade(ground, 0.9f + 0.18f * clods + 0.12f * grain(u, v, 23));
    const Cells pebbles = cells(u, v, 40, 24);
    if (hashUnit(pebbles.id) < 0.35f) {
      const float radius = 0.18f + 0.2f * hashUnit(pebbles.id ^ 0x77u);
      const float inside = 1.0f - smoothstep(radius - 0.05f, radius, pebbles.nearest);
      // Light from the top left: brighter where the pebble faces it.
      const float facing = std::clamp(-(pebbles.dx + pebbles.dy) / (radius * 1.6f), -1.0f, 1.0f);
      const Rgba stone = shade(mix(hex(0x9C9286), hex(0x6F645A), hashUnit(pebbles.id ^ 0x33u)), 1.0f + 0.3f * facing);
      ground = mix(ground, stone, inside);
      // A small shadow below and right of each pebble.
      const float shadowDistance = std::hypot(pebbles.dx - radius * 0.35f, pebbles.dy - radius * 0.35f);
      ground =
          shade(ground, 1.0f - 0.25f * (1.0f - inside) * (1.0f - smoothstep(radius, radius * 1.3f, shadowDistance)));
    }
    return withAlpha(ground, 1.0f);
  });
}

Image grass() {
  // A mottled green floor, then thousands of blades drawn over it with
  // wrap-around, tips lighter than roots, and a few tiny flowers.
  Image image = generate(kSurfaceSize, kSurfaceSize, [](float u, float v) {
    const float patch = fbm(u, v, {4, 4}, 5, 0.5f, 31);
    return shade(mix(hex(0x2F6B1F), hex(0x4E8A2A), smoothstep(-0.6f, 0.6f, patch)), 0.92f + 0.1f * grain(u, v, 32));
  });
  Rng rng(33);
  for (int blade = 0; blade < 9000; ++blade) {
    const float x = rng.range(0.0f, float(kSurfaceSize)), y = rng.range(0.0f, float(kSurfaceSize));
    const float length = rng.range(6.0f, 16.0f);
    const float lean = rng.range(-0.45f, 0.45f);
    const Rgba root = mix(hex(0x2A5E1A), hex(0x3F7A22), float(rng.uniform()));
    const Rgba tip = mix(hex(0x7DBA45), hex(0xA8D65C), float(rng.uniform()));
    for (float s = 0.0f; s <= 1.0f; s += 0.5f / length) {
      const float px = x + std::sin(lean) * length * s;
      const float py = y - std::cos(lean) * length * s;
      image.wrapped(int(std::floor(px)), int(std::floor(py))) = withAlpha(mix(root, tip, s), 1.0f);
    }
  }
  for (int flower = 0; flower < 40; ++flower) {
    const int x = rng.below(kSurfaceSize), y = rng.below(kSurfaceSize);
    const Rgba petal = rng.chance(0.5) ? hex(0xF4F1E4) : hex(0xF2D43A);
    for (auto [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, 1}})
      image.wrapped(x + dx, y + dy) = petal;
    image.wrapped(x, y) = hex(0xE0A020);
  }
  return image;
}

Image wood() {
  // Planks 128 px wide running across the texture, each row with one joint
  // at its own place; grain runs along the plank, with a knot here and there.
  constexpr int kRows = 4;
  return generate(kSurfaceSize, kSurfaceSize, [](float u, float v) {
    const int row = std::min(int(v * kRows), kRows - 1);
    const float across = v * kRows - float(row);  // 0..1 over the plank's width
    const float joint = hashUnit(uint32_t(row) * 977u + 41u);
    const bool secondBoard = std::fmod(u - joint + 1.0f, 1.0f) < 0.5f;
    const uint32_t board = uint32_t(row * 2 + (secondBoard ? 1 : 0));
    const float tone = hashUnit(board * 131u + 42u);
    // Long grain lines: a warped sine across the plank.
    const float warp = fbm(u, v, {4, 16}, 3, 0.5f, 43 + int(board));
    const float lines = 0.5f + 0.5f * std::sin((across * 9.0f + warp * 1.6f) * 2.0f * float(M_PI));
    const float fibres = fbm(u, v, {8, 256}, 2, 0.5f, 44);
    Rgba colour = mix(hex(0xB07A45), hex(0x8A5A30), tone * 0.7f + lines * 0.3f);
    colour = shade(colour, 0.92f + 0.12f * fibres + 0.04f * grain(u, v, 45));
    // One knot per board: darker rings around a point.
    const float boardStart = joint + (secondBoard ? 0.0f : 0.5f);
    const float knotU = std::fmod(boardStart + 0.1f + 0.3f * hashUnit(board * 313u + 46u), 1.0f);
    const float knotV = 0.25f + 0.5f * hashUnit(board * 523u + 47u);
    float du = std::fabs(u - knotU);
    du = std::min(du, 1.0f - du) * float(kSurfaceSize);
    const float dv = (across - knotV) * float(kSurfaceSize) / kRows;
    const float knotDistance = std::hypot(du * 0.5f, dv);
    if (knotDistance < 14.0f) {
      const float rings = 0.5f + 0.5f * std::cos(knotDistance * 1.2f);
      colour = shade(colour, 1.0f - (1.0f - knotDistance / 14.0f) * (0.25f + 0.2f * rings));
    }
    // The gaps between planks and at the joints, and a pair of nails each side.
    const float edgePixels = std::min(across, 1.0f - across) * float(kSurfaceSize) / kRows;
    float jointPixels = std::min(std::fabs(u - joint), std::fabs(u - std::fmod(joint + 0.5f, 1.0f)));
    jointPixels = std::min(jointPixels, 1.0f - jointPixels) * float(kSurfaceSize);
    colour = shade(colour, 0.35f + 0.65f * smoothstep(0.5f, 2.5f, std::min(edgePixels, jointPixels)));
    for (float nailAcross : {0.25f, 0.75f}) {
      const float nail = std::hypot(jointPixels - 6.0f, (across - nailAcross) * float(kSurfaceSize) / kRows);
      if (nail < 3.0f) colour = mix(colour, hex(0x4A4A4E), 1.0f - smoothstep(2.0f, 3.0f, nail));
    }
    return withAlpha(colour, 1.0f);
  });
}

Image metal() {
  // Tread plate: brushed steel with raised lozenges in pairs at right
  // angles, shaded from the top left. It covers posts, barrels and stands, a
  // metre or less on screen at riding distance: half a surface's size is all
  // that is ever shown of it.
  constexpr int kMetalSize = kSurfaceSize / 2;
  constexpr int kCells = 16;  // lozenges across, so 16 px a cell
  auto height = [](float u, float v) {
    const float cx = u * kCells, cy = v * kCells;
    const int ix = int(std::floor(cx)), iy = int(std::floor(cy));
    const float sx = cx - float(ix) - 0.5f, sy = cy - float(iy) - 0.5f;
    // Alternate the lozenge's direction like a chequerboard.
    const float a = ((ix + iy) % 2 == 0) ? 1.0f : -1.0f;
    const float along = (sx + a * sy) * 0.7071f, across = (sx - a * sy) * 0.7071f;
    const float d = std::hypot(std::max(std::fabs(along) - 0.22f, 0.0f), across) - 0.07f;
    return 1.0f - smoothstep(-0.03f, 0.03f, d);
  };
  return generate(kMetalSize, kMetalSize, [&](float u, float v) {
    const float brushed = fbm(u, v, {2, 64}, 3, 0.5f, 51);
    float level = 0.55f + 0.05f * brushed + 0.03f * fbm(u, v, {8, 8}, 3, 0.5f, 52);
    const float e = 1.0f / kMetalSize;
    const float h = height(u, v);
    const float slope = (height(u - e, v - e) - height(u + e, v + e));
    level += 0.25f * slope + 0.05f * h;
    level += 0.02f * grain(u, v, 53);
    return Rgba{level * 0.97f, level * 0.99f, level * 1.02f, 1.0f};
  });
}

Image checker() {
  // Eight squares across, 32 px each, with a little scuffing so it is not
  // a flat graphic lying on the road.
  constexpr int kSquares = 8;
  return generate(256, 256, [](float u, float v) {
    const bool white = (int(u * kSquares) + int(v * kSquares)) % 2 == 0;
    const float wear = 0.04f * fbm(u, v, {8, 8}, 4, 0.5f, 61) + 0.02f * grain(u, v, 62);
    return grey(white ? 0.92f - std::fabs(wear) : 0.08f + std::fabs(wear));
  });
}

}  // namespace tf::assetgen
