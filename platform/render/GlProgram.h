#pragma once
// Platform-private: the GLES 3.0 plumbing shared by the renderer and the UI's ImGui backend.
#include <GLES3/gl3.h>

#include <string>

namespace tf {

// The two stages of a GLSL ES 3.00 program.
struct ShaderSources {
  const char* vertex;
  const char* fragment;
};

// Compiles and links; 0 with *error naming the stage and holding the driver's log on failure.
// `defines` ("#define A 1\n...") go into both stages right after their #version line.
GLuint buildProgram(const ShaderSources& sources, std::string* error, const std::string& defines = {});

}  // namespace tf
