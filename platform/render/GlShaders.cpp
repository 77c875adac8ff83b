/*
 * Holds the GLSL sources the renderer compiles, paired at the end into vertex and fragment sets.
 * Shading and fog are computed in linear light, and each colour output is raised to 1/2.2 as its
 * last step, with alpha left as it is. Attribute locations and uniform names are the contract with
 * the C++ side, so both must change together. The sprite shader picks its fog mode at run time,
 * while the lit shader has it compiled in.
 */
#include "platform/render/GlShaders.h"

namespace tf {

namespace {

// Must match GlRenderer's kMaxPointLights.
#define TF_POINT_LIGHTS "8"

// The lit shader is built in variants (LitPrograms): TF_LIT (0: colour and texture as
// they are), TF_FOG (0 off, 1 linear, 2 exponential), TF_POINTS (0: no point light in
// reach) and TF_SHADOW_TAPS (side of the filter grid, 0: no shadow lookup) are decided
// when it is compiled, so a pixel pays for no branch or loop it does not use.
const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 u_uvTransform;  // scale xy, offset zw
uniform mat4 u_shadowMatrix;
uniform float u_normalBias;
out vec3 v_worldPos;
out vec2 v_uv;
#if TF_LIT
out vec3 v_normal;
#endif
#if TF_SHADOW_TAPS > 0
out vec3 v_shadowCoord;
#endif
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPos = world.xyz;
  v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#if TF_LIT
  v_normal = u_normalMatrix * a_normal;
#endif
#if TF_SHADOW_TAPS > 0
  // The sun's projection is orthographic, so its coordinates interpolate as they are.
  v_shadowCoord = (u_shadowMatrix * vec4(world.xyz + normalize(v_normal) * u_normalBias, 1.0)).xyz;
#endif
  gl_Position = u_viewProj * world;
}
)";

// Back faces flip their normal, because transparent meshes are drawn without culling. Ambient
// light blends by n.y: 1 takes the sky colour, -1 the ground colour, 0 half of each. Points
// outside the shadow map count as lit. With 3 taps a side the centre is 1, so offsets run from -1
// to 1 texel and nine lookups are averaged. A point light at half its range keeps (1 - 0.25)
// squared, about 0.56. Linear fog from 10 to 50 reaches 0.5 at 30, and the small floor on its span
// avoids dividing by zero when start equals end.
const char* kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_worldPos;
in vec2 v_uv;
#if TF_LIT
in vec3 v_normal;
#endif
#if TF_SHADOW_TAPS > 0
in vec3 v_shadowCoord;
#endif
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform float u_smoothness;
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform int u_pointCount;
uniform vec4 u_pointPosRange[)" TF_POINT_LIGHTS R"(];
uniform vec3 u_pointColor[)" TF_POINT_LIGHTS R"(];
uniform vec4 u_fog;  // mode, density, start, end
uniform vec3 u_fogColor;
out vec4 o_color;

#if TF_SHADOW_TAPS > 0
// Percentage-closer filtering over an n x n tap grid (n by quality level) on top
// of the hardware's 2x2, so shadow edges are soft instead of stair-stepped.
float sunShadow() {
  vec3 p = v_shadowCoord;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#if TF_SHADOW_TAPS == 1
  return texture(u_shadowMap, p);
#else
  float sum = 0.0;
  const float centre = float(TF_SHADOW_TAPS - 1) * 0.5;
  for (int y = 0; y < TF_SHADOW_TAPS; ++y)
    for (int x = 0; x < TF_SHADOW_TAPS; ++x) {
      vec2 offset = (vec2(float(x), float(y)) - centre) * u_shadowTexel;
      sum += texture(u_shadowMap, vec3(p.xy + offset, p.z));
    }
  return sum / float(TF_SHADOW_TAPS * TF_SHADOW_TAPS);
#endif
}
#endif

void main() {
  vec4 base = u_color * texture(u_texture, v_uv);
  vec3 color = base.rgb;
#if TF_LIT
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
  vec3 toSun = -u_sunDir;
  float ndl = max(dot(n, toSun), 0.0);
#if TF_SHADOW_TAPS > 0
  float shadow = sunShadow();
#else
  float shadow = 1.0;
#endif
  vec3 toEye = normalize(u_cameraPos - v_worldPos);
  float glintPower = mix(8.0, 256.0, u_smoothness);
  float glint = pow(max(dot(n, normalize(toSun + toEye)), 0.0), glintPower) * u_smoothness * ndl;
  light += u_sunColor * ndl * shadow;
  vec3 highlight = u_sunColor * glint * shadow;
#if TF_POINTS
  for (int i = 0; i < )" TF_POINT_LIGHTS R"(; ++i) {
    if (i >= u_pointCount) break;
    vec3 d = u_pointPosRange[i].xyz - v_worldPos;
    float dist = length(d);
    float range = u_pointPosRange[i].w;
    // Smooth falloff that reaches zero exactly at the range.
    float fall = clamp(1.0 - (dist * dist) / (range * range), 0.0, 1.0);
    fall *= fall;
    light += u_pointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall;
  }
#endif
  color = base.rgb * light + highlight;
#endif
#if TF_FOG == 1
  float fog = clamp((length(u_cameraPos - v_worldPos) - u_fog.z) / max(u_fog.w - u_fog.z, 1e-3), 0.0, 1.0);
  color = mix(color, u_fogColor, fog);
#elif TF_FOG == 2
  float dist = length(u_cameraPos - v_worldPos);
  color = mix(color, u_fogColor, 1.0 - exp(-(u_fog.y * dist) * (u_fog.y * dist)));
#endif
  o_color = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

// Reads only the position at location 0, so the vertex arrays made for lit drawing serve here too.
// u_viewProj is the sun's matrix in this pass, not a camera's.
const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProj;
void main() { gl_Position = u_viewProj * u_model * vec4(a_position, 1.0); }
)";

// The body is empty because the rasterizer writes the depth by itself.
const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), and clipping
// leaves exactly the viewport. With z equal to w the depth is 1, which passes the less-or-equal
// test only where the depth buffer still holds its cleared value.
const char* kSkyVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
  // One triangle covering the screen.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel onto the near and far planes and takes the line between them as the view
// direction. Exponents below 1 make the gradient leave the horizon colour quickly: dir.y = 0.1 is
// already about 0.25 of the way to the top colour, and the same angle downwards about 0.45 of the
// way to the ground. The sun is a tight core plus a wide faint glow, together 3.15 times its
// colour at the centre.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_invViewProj;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
out vec4 o_color;
void main() {
  vec4 a = u_invViewProj * vec4(v_ndc, -1.0, 1.0);
  vec4 b = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  vec3 color = dir.y >= 0.0 ? mix(u_horizon, u_top, pow(dir.y, 0.6)) : mix(u_horizon, u_ground, pow(-dir.y, 0.35));
  float s = max(dot(dir, -u_sunDir), 0.0);
  color += u_sunColor * (pow(s, 900.0) * 3.0 + pow(s, 16.0) * 0.15);
  o_color = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), 1.0);
}
)";

// Positions arrive in world space and colour comes with each vertex, so quads of different places
// and tints can share one draw call without a model matrix.
const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_worldPos = a_position;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// Additive sprites must not mix towards the fog colour, since that would add the haze a second
// time over a background that already has it. At fog 0.5 they give half their light instead. The
// exact comparisons with 1.0 and 2.0 hold because the mode is a small whole number, which a float
// stores exactly.
const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_texture;
uniform vec3 u_cameraPos;
uniform vec4 u_fog;  // as the lit shader's
uniform vec3 u_fogColor;
uniform int u_additive;
out vec4 o_color;
void main() {
  vec4 c = v_color * texture(u_texture, v_uv);
  float dist = length(u_cameraPos - v_worldPos);
  float fog = 0.0;
  if (u_fog.x == 1.0) fog = clamp((dist - u_fog.z) / max(u_fog.w - u_fog.z, 1e-3), 0.0, 1.0);
  else if (u_fog.x == 2.0) fog = 1.0 - exp(-(u_fog.y * dist) * (u_fog.y * dist));
  // Added light fades into the haze; blended colour takes the haze's colour.
  c.rgb = u_additive == 1 ? c.rgb * (1.0 - fog) : mix(c.rgb, u_fogColor, fog);
  o_color = vec4(pow(max(c.rgb, vec3(0.0)), vec3(1.0 / 2.2)), c.a);
}
)";

}  // namespace

// The extern declarations in the header give these constants external linkage; without that
// include, const would keep them private to this file. For the lit shader the TF_ values must be
// defined after the #version line, which has to stay first in the source.
const ShaderSources kLitShader{kLitVertex, kLitFragment};
const ShaderSources kShadowShader{kShadowVertex, kShadowFragment};
const ShaderSources kSkyShader{kSkyVertex, kSkyFragment};
const ShaderSources kSpriteShader{kSpriteVertex, kSpriteFragment};

}  // namespace tf
