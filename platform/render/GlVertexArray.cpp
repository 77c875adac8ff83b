/*
 * Creates and frees a vertex array with its vertex and index buffers.
 */
#include "platform/render/GlVertexArray.h"

namespace tf {

GlVertexArray GlVertexArray::create(GLsizei stride, std::initializer_list<VertexAttribute> attributes) {
  GlVertexArray a;
  glGenVertexArrays(1, &a.vao);
  glGenBuffers(1, &a.vbo);
  glGenBuffers(1, &a.ibo);
  glBindVertexArray(a.vao);
  // Must be bound before the loop, because glVertexAttribPointer records the buffer bound at that
  // moment.
  glBindBuffer(GL_ARRAY_BUFFER, a.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, a.ibo);
  GLuint location = 0;
  for (const VertexAttribute& v : attributes) {
    glEnableVertexAttribArray(location);
    // Integer types are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, v.components, v.type, v.type == GL_FLOAT ? GL_FALSE : GL_TRUE, stride,
                          reinterpret_cast<void*>(v.offset));
    ++location;
  }
  return a;
}

// Resets the names to 0, so a second call does nothing.
void GlVertexArray::release() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
  *this = {};
}

}  // namespace tf
