/*
 * Builds a GL program from two shader sources: each stage is compiled on its own, then both are
 * linked. A GL context must be current. Failure at any step deletes what was created so far, fills
 * *error if given and returns 0; on success the caller owns the program and has to delete it.
 */
#include "platform/render/GlProgram.h"

#include <algorithm>
#include <vector>

namespace tf {

namespace {

// The driver's log of a shader or a program, read through the matching pair of calls.
template <class GetParameter, class GetLog>
std::string infoLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating zero in the length. With no log at all the buffer still has one zero
  // byte, so the result is an empty string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log.data();
}

GLuint compile(GLenum stage, const char* source, const std::string& defines, std::string* error) {
  GLuint shader = glCreateShader(stage);
  std::string text = source;
  if (!defines.empty()) {
    size_t afterVersion = text.find('\n');
    // GLSL wants #version ahead of everything but comments and blanks, so the defines go in after
    // the first newline. They must end with a newline themselves, or the last one would swallow
    // the source line that follows.
    text.insert(afterVersion == std::string::npos ? text.size() : afterVersion + 1, defines);
  }
  const char* all = text.c_str();
  // GL copies the source during this call, so text may go out of scope afterwards.
  glShaderSource(shader, 1, &all, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  if (error)
    *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
             " shader: " + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GLuint buildProgram(const ShaderSources& sources, std::string* error, const std::string& defines) {
  GLuint vs = compile(GL_VERTEX_SHADER, sources.vertex, defines, error);
  if (!vs) return 0;
  GLuint fs = compile(GL_FRAGMENT_SHADER, sources.fragment, defines, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Shaders still attached are only marked for deletion and go away with the program, so neither
  // path below has to clean them up.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  // The log belongs to the program and has to be read before it is deleted.
  if (error) *error = "link: " + infoLog(program, glGetProgramiv, glGetProgramInfoLog);
  glDeleteProgram(program);
  return 0;
}

}  // namespace tf
