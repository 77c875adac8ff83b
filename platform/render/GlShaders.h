#pragma once
#include <GLES3/gl3.h>

#include <string>

namespace tf {

// The GLSL ES 3.00 programs of the renderer. Colours arrive linear; every program
// writes gamma-encoded colour, so shading is done in linear light.
struct ShaderSources {
  const char* vertex;
  const char* fragment;
};

extern const ShaderSources kLitShader;     // meshes: sun with soft shadows, point lights, fog
extern const ShaderSources kShadowShader;  // depth only, from the sun
extern const ShaderSources kSkyShader;     // full-screen gradient with the sun's glow
extern const ShaderSources kSpriteShader;  // particles and text: textured, coloured quads in the fog

// Compiles and links; 0 with *error holding the driver's log on failure.
GLuint buildProgram(const ShaderSources& sources, std::string* error);

}  // namespace tf
