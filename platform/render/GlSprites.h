#pragma once
#include <GLES3/gl3.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlVertexArray.h"

namespace tf {

// Camera-facing and world-placed quads (particles, text) gathered on the CPU and
// drawn in one call per texture. Buffers grow to the largest batch and are then
// reused, so steady frames allocate nothing.
class GlSprites {
 public:
  GlSprites();
  ~GlSprites();
  GlSprites(const GlSprites&) = delete;
  GlSprites& operator=(const GlSprites&) = delete;

  void begin() { vertices_.clear(); }
  // Corners counter-clockwise from bottom-left; colour linear with alpha.
  void quad(const Vec3 corners[4], Vec2 uvMin, Vec2 uvMax, const Vec4& color);
  bool empty() const { return vertices_.empty(); }
  // Draws what was gathered with the bound sprite program and texture unit 0.
  void flush();

 private:
  struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
  };
  std::vector<SpriteVertex> vertices_;
  std::vector<uint16_t> indices_;
  GlVertexArray buffers_;
  size_t vboCapacity_ = 0, iboQuads_ = 0;
};

}  // namespace tf
