#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tf {

// What a draw of the lit shader needs, decided when the shader is compiled: llvmpipe
// (and a weak GPU) pays for every branch and loop a pixel runs, so each variant holds
// only the work its draws use.
struct LitVariant {
  bool lit = true;          // false: colour and texture as they are (no light, no shadow)
  int fog = 0;              // 0 off, 1 linear, 2 exponential
  bool pointLights = false; // some point light reaches into the view this frame
  int shadowTaps = 0;       // side of the shadow filter grid; 0: no shadow lookup

  // The same variant written one way only (an unlit surface looks up no shadow).
  LitVariant normalized() const;
  uint32_t key() const;
};

// One compiled variant and where its uniforms are.
struct LitProgram {
  GLuint program = 0;
  GLint model, viewProj, normalMatrix, uvTransform, color, texture, smoothness;
  GLint cameraPos, sunDir, sunColor, shadowMatrix, shadowMap, shadowTexel, normalBias;
  GLint ambientSky, ambientGround, pointCount, pointPosRange, pointColor, fog, fogColor;
  // The camera pass whose shared uniforms (view, sun, fog, lights) this program holds.
  uint64_t pass = 0;
};

// The lit shader's variants, compiled the first time a draw asks for one and kept
// for the renderer's life (a scene uses a handful).
class LitPrograms {
 public:
  LitPrograms() = default;
  ~LitPrograms();
  LitPrograms(const LitPrograms&) = delete;
  LitPrograms& operator=(const LitPrograms&) = delete;

  // Null with *error holding the driver's log when the variant does not build.
  LitProgram* get(const LitVariant& variant, std::string* error);

 private:
  std::unordered_map<uint32_t, LitProgram> programs_;
};

}  // namespace tf
