#pragma once
#include "platform/render/GlProgram.h"

namespace tf {

// The GLSL ES 3.00 programs of the renderer. Colours arrive linear; every program
// writes gamma-encoded colour, so shading is done in linear light.
extern const ShaderSources kLitShader;     // meshes: sun with soft shadows, point lights, fog
extern const ShaderSources kShadowShader;  // depth only, from the sun
extern const ShaderSources kSkyShader;     // full-screen gradient with the sun's glow
extern const ShaderSources kSpriteShader;  // particles and text: textured, coloured quads in the fog

}  // namespace tf
