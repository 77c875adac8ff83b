/*
 * Builds and caches one GL program per distinct variant of the lit shader. A request becomes a
 * key; on a miss the variant is written out as #define lines, compiled, and its uniforms looked
 * up. Key and defines both come from normalized(), so requests that differ only in settings
 * without effect share a program.
 */
#include "platform/render/LitPrograms.h"

#include <algorithm>

#include "platform/render/GlShaders.h"

namespace tf {

LitVariant LitVariant::normalized() const {
  LitVariant v = *this;
  v.fog = std::clamp(v.fog, 0, 2);
  v.shadowTaps = std::clamp(v.shadowTaps, 0, 8);
  if (!v.lit) {
    v.pointLights = false;
    v.shadowTaps = 0;
  }
  return v;
}

uint32_t LitVariant::key() const {
  LitVariant v = normalized();
  // Bit 0 is lit, bits 1-2 fog, bit 3 point lights, and the taps start at bit 4: lit, fog 2, point
  // lights and 4 taps give 1 + 4 + 8 + 64 = 77. The clamp keeps fields apart, as a fog of 4 would
  // set the point light bit.
  return static_cast<uint32_t>(v.lit) | static_cast<uint32_t>(v.fog) << 1 | static_cast<uint32_t>(v.pointLights) << 3 |
         static_cast<uint32_t>(v.shadowTaps) << 4;
}

LitPrograms::~LitPrograms() {
  // The GL context must still be current here.
  for (auto& [key, p] : programs_) glDeleteProgram(p.program);
}

LitProgram* LitPrograms::get(const LitVariant& variant, std::string* error) {
  uint32_t key = variant.key();
  if (auto it = programs_.find(key); it != programs_.end()) return &it->second;
  LitVariant v = variant.normalized();
  std::string defines = "#define TF_LIT " + std::to_string(v.lit ? 1 : 0) + "\n#define TF_FOG " + std::to_string(v.fog) +
                        "\n#define TF_POINTS " + std::to_string(v.pointLights ? 1 : 0) + "\n#define TF_SHADOW_TAPS " +
                        std::to_string(v.shadowTaps) + "\n";
  GLuint program = buildProgram(kLitShader, error, defines);
  // Nothing is stored on failure, so the next request for this variant compiles again.
  if (!program) return nullptr;
  LitProgram p;
  p.program = program;
  // By name, so the order of LitProgram's members does not matter; a uniform a variant
  // leaves out is -1, which GL ignores when it is set.
  auto u = [program](const char* name) { return glGetUniformLocation(program, name); };
  p.model = u("u_model");
  p.viewProj = u("u_viewProj");
  p.normalMatrix = u("u_normalMatrix");
  p.uvTransform = u("u_uvTransform");
  p.color = u("u_color");
  p.texture = u("u_texture");
  p.smoothness = u("u_smoothness");
  p.cameraPos = u("u_cameraPos");
  p.sunDir = u("u_sunDir");
  p.sunColor = u("u_sunColor");
  p.shadowMatrix = u("u_shadowMatrix");
  p.shadowMap = u("u_shadowMap");
  p.shadowTexel = u("u_shadowTexel");
  p.normalBias = u("u_normalBias");
  p.ambientSky = u("u_ambientSky");
  p.ambientGround = u("u_ambientGround");
  p.pointCount = u("u_pointCount");
  p.pointPosRange = u("u_pointPosRange");
  p.pointColor = u("u_pointColor");
  p.fog = u("u_fog");
  p.fogColor = u("u_fogColor");
  // Map elements keep their address when the table grows, so pointers handed out earlier stay
  // valid.
  return &programs_.emplace(key, p).first->second;
}

}  // namespace tf
