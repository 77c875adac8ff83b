#pragma once
// Platform-private: the GLES 3.0 plumbing shared by the renderer and the UI's ImGui backend.
#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>

namespace tf {

// One attribute of an interleaved vertex; its shader location is its place in the list.
struct VertexAttribute {
  GLint components;
  GLenum type;  // GL_FLOAT, or GL_UNSIGNED_BYTE read as 0..1
  size_t offset;
};

// A vertex array with its vertex and index buffers. The layout is recorded once at
// creation; filling the buffers is the owner's business.
struct GlVertexArray {
  GLuint vao = 0, vbo = 0, ibo = 0;

  // Leaves the vertex array bound (with both buffers), ready for the buffers' data.
  static GlVertexArray create(GLsizei stride, std::initializer_list<VertexAttribute> attributes);
  void release();
};

}  // namespace tf
