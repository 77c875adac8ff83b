/*
 * Gathers textured, tinted quads as four vertices each in a CPU array, then uploads and draws them
 * as indexed triangles. A batch is begin, quad for each sprite, then flush, which also empties the
 * array for the next batch. The caller sets program, texture and blending before flush, because
 * they apply to the whole batch.
 */
#include "platform/render/GlSprites.h"

#include <cstddef>

namespace tf {

namespace {
// Four vertices a quad make 65536 vertices, so the last index is 65535, the largest a uint16_t
// holds. Quads past this limit are left out of the batch.
constexpr size_t kMaxQuads = 16384;  // 16-bit indices
}

GlSprites::GlSprites()
    : buffers_(GlVertexArray::create(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                                            {2, GL_FLOAT, offsetof(SpriteVertex, uv)},
                                                            {4, GL_FLOAT, offsetof(SpriteVertex, color)}})) {
  glBindVertexArray(0);
  vertices_.reserve(4 * 256);
}

GlSprites::~GlSprites() { buffers_.release(); }

void GlSprites::quad(const Vec3 c[4], Vec2 uvMin, Vec2 uvMax, const Vec4& color) {
  if (vertices_.size() / 4 >= kMaxQuads) return;
  vertices_.push_back({c[0], {uvMin.x, uvMin.y}, color});
  vertices_.push_back({c[1], {uvMax.x, uvMin.y}, color});
  vertices_.push_back({c[2], {uvMax.x, uvMax.y}, color});
  vertices_.push_back({c[3], {uvMin.x, uvMax.y}, color});
}

void GlSprites::flush() {
  if (vertices_.empty()) return;
  size_t quads = vertices_.size() / 4;
  glBindVertexArray(buffers_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_.vbo);
  size_t bytes = vertices_.size() * sizeof(SpriteVertex);
  if (bytes > vboCapacity_) {
    vboCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  // The index pattern does not depend on the sprites, so it is rewritten only to grow. Quad 1
  // starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7.
  if (quads > iboQuads_) {
    iboQuads_ = std::min(kMaxQuads, quads * 2);
    indices_.resize(iboQuads_ * 6);
    for (size_t q = 0; q < iboQuads_; ++q) {
      auto b = static_cast<uint16_t>(q * 4);
      uint16_t* i = &indices_[q * 6];
      i[0] = b;
      i[1] = static_cast<uint16_t>(b + 1);
      i[2] = static_cast<uint16_t>(b + 2);
      i[3] = b;
      i[4] = static_cast<uint16_t>(b + 2);
      i[5] = static_cast<uint16_t>(b + 3);
    }
    // The vertex array bound above carries the index buffer binding, so this fills buffers_.ibo.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STATIC_DRAW);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  vertices_.clear();
}

}  // namespace tf
