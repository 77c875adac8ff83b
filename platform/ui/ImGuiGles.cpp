/*
 * Draws ImGui's triangle lists over a picture already rendered and owns the GL objects needed for
 * it. init must succeed first: it builds the program and buffers and hands the font texture's id
 * to the atlas. texture() then uploads a sprite on first use and returns the id that draw commands
 * carry, and render() casts that id back to a GL name. Bindings and state that the rest of the
 * program relies on are saved and put back around this work. The fingerprint function needs no GL
 * and just hashes the same draw data.
 */
#include "platform/ui/ImGuiGles.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/GlProgram.h"
#include "platform/ui/Sprite.h"

namespace tf::ui {

namespace {

const char* kVertexShader = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 fragUv;
out vec4 fragColor;
void main() {
  fragUv = uv;
  fragColor = color;
  gl_Position = projection * vec4(position, 0.0, 1.0);
})";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D tex;
in vec2 fragUv;
in vec4 fragColor;
layout(location = 0) out vec4 outColor;
void main() { outColor = fragColor * texture(tex, fragUv); })";

// A texture of `format` pixels (GL_RGBA or GL_RED) drawn as it is, clamped at its edges.
GLuint upload(GLenum format, const unsigned char* pixels, int w, int h) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are tightly packed. With GL's default alignment of 4, a one-byte format 510 texels wide
  // would be read as 512 bytes a row, and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  return t;
}

GLuint uploadRgba(const unsigned char* pixels, int w, int h) { return upload(GL_RGBA, pixels, w, h); }

// The glyphs are white and differ only in coverage: one byte a texel, read as white with
// that coverage for alpha, draws exactly as the atlas's RGBA form at a quarter of its size.
GLuint uploadCoverage(const unsigned char* pixels, int w, int h) {
  // upload leaves its texture bound; the swizzle calls below act on that binding, not on t.
  GLuint t = upload(GL_RED, pixels, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  return t;
}

// The GL name travels as a pointer-sized number, never as an address to read. Name 0 becomes the
// null id.
ImTextureID toId(GLuint t) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(t)); }

// The renderer's own GL state, put back after the UI is drawn over its picture.
struct SavedState {
  GLint program, vao, arrayBuffer, texture, activeTexture, viewport[4], blendSrcRgb, blendDstRgb, blendSrcA, blendDstA;
  GLboolean blend, depth, cull, scissor;
  SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    // The 2D binding belongs to a texture unit, and render draws through unit 0, so that unit's
    // binding is the one to save. The active unit has to be read before this switch.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcA);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstA);
    blend = glIsEnabled(GL_BLEND);
    depth = glIsEnabled(GL_DEPTH_TEST);
    cull = glIsEnabled(GL_CULL_FACE);
    scissor = glIsEnabled(GL_SCISSOR_TEST);
  }
  ~SavedState() {
    glUseProgram(program);
    // The index buffer binding is part of the vertex array's state, so restoring the array brings
    // it back without a field of its own.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
    // Unit 0 is still active here, as render left it; switching units first would put the saved
    // texture on the wrong one.
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(activeTexture);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBlendFuncSeparate(blendSrcRgb, blendDstRgb, blendSrcA, blendDstA);
    auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    set(GL_BLEND, blend);
    set(GL_DEPTH_TEST, depth);
    set(GL_CULL_FACE, cull);
    set(GL_SCISSOR_TEST, scissor);
  }
};

}  // namespace

bool ImGuiGles::init(ImFontAtlas& fonts, std::string& error) {
  program_ = buildProgram({kVertexShader, kFragmentShader}, &error);
  if (!program_) {
    error = "UI shader: " + error;
    return false;
  }
  projLocation_ = glGetUniformLocation(program_, "projection");
  textureLocation_ = glGetUniformLocation(program_, "tex");

  // Setup puts these bindings back when done, so the caller's GL state comes out as it went in.
  GLint savedVao = 0, savedBuffer = 0, savedTexture = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &savedVao);
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &savedBuffer);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &savedTexture);
  buffers_ = GlVertexArray::create(sizeof(ImDrawVert), {{2, GL_FLOAT, offsetof(ImDrawVert, pos)},
                                                        {2, GL_FLOAT, offsetof(ImDrawVert, uv)},
                                                        {4, GL_UNSIGNED_BYTE, offsetof(ImDrawVert, col)}});
  glBindVertexArray(savedVao);
  glBindBuffer(GL_ARRAY_BUFFER, savedBuffer);

  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // One byte a texel, as uploadCoverage expects. The atlas owns the pixels, so they must be
  // uploaded before ClearTexData frees them.
  fonts.GetTexDataAsAlpha8(&pixels, &w, &h);
  fontTexture_ = uploadCoverage(pixels, w, h);
  fonts.SetTexID(toId(fontTexture_));
  fonts.ClearTexData();  // the GPU copy is the one used from now on
  glBindTexture(GL_TEXTURE_2D, savedTexture);
  return true;
}

ImGuiGles::~ImGuiGles() {
  // The window may already have taken its context with it; then there is nothing to free.
  if (!SDL_GL_GetCurrentContext()) return;
  for (auto& [key, st] : sprites_) glDeleteTextures(1, &st.texture);
  if (fontTexture_) glDeleteTextures(1, &fontTexture_);
  buffers_.release();
  if (program_) glDeleteProgram(program_);
}

ImTextureID ImGuiGles::texture(const std::shared_ptr<Sprite>& sprite) {
  auto it = sprites_.find(sprite.get());
  // The key is a bare address, which a later sprite can reuse. The weak pointer tells whether the
  // entry still belongs to this very sprite. sprite must not be null.
  if (it != sprites_.end() && it->second.sprite.lock() == sprite) return toId(it->second.texture);
  if (it != sprites_.end()) {
    glDeleteTextures(1, &it->second.texture);  // a new sprite at a freed address
    sprites_.erase(it);
  }
  const tf::Image& pixels = sprite->image.pixels();
  // Nothing is cached for an empty image, so a later call looks at its pixels again.
  if (pixels.empty()) return nullptr;
  GLint saved = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &saved);
  GLuint t = uploadRgba(pixels.rgba.data(), pixels.width, pixels.height);
  glBindTexture(GL_TEXTURE_2D, saved);
  // pixels refers to the image's own data, so the release has to follow the upload.
  sprite->image.releasePixels();  // the GPU copy is the one drawn from now on
  sprites_[sprite.get()] = {sprite, t};
  return toId(t);
}

void ImGuiGles::dropUnusedTextures() {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (it->second.sprite.expired()) {
      glDeleteTextures(1, &it->second.texture);
      // erase hands back the next entry, so the loop advances itself only when nothing was
      // removed.
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
}

void ImGuiGles::render(const ImDrawData& data, int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0 || !program_) return;
  // Its destructor restores the state when render returns.
  SavedState saved;
  glViewport(0, 0, widthPx, heightPx);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: half-transparent UI over an opaque pixel
  // gives 0.5 + 1 * 0.5 = 1. With the colour factors it would give 0.75 and leave the picture
  // partly see-through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glUseProgram(program_);
  // Screen pixels, y down, to clip space.
  float l = data.DisplayPos.x, r = l + data.DisplaySize.x, t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Column by column, as GL reads it. For a 1920 x 1080 display at the origin, x 0 and 1920 map to
  // -1 and 1, and y 0 and 1080 map to 1 and -1, which turns the picture upright.
  const float proj[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  glUniformMatrix4fv(projLocation_, 1, GL_FALSE, proj);
  glUniform1i(textureLocation_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(buffers_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_.vbo);
  // This binding is recorded in the bound vertex array, so it must come after glBindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_.ibo);
  // ImGui's index width is a build setting, so it is taken from the type.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    // Each list replaces the contents of both buffers, so its indices and offsets start from zero
    // again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->VtxBuffer.Size) * sizeof(ImDrawVert), list->VtxBuffer.Data,
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->IdxBuffer.Size) * sizeof(ImDrawIdx),
                 list->IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // Commands with a user callback are skipped, and the callback is not called.
      if (cmd.UserCallback) continue;
      ImVec4 c = cmd.ClipRect;
      // An empty clip shows nothing, and a negative size would be a GL error.
      if (c.z <= c.x || c.w <= c.y) continue;
      // GL measures the scissor from the bottom edge, ImGui from the top. With height 1080, a clip
      // from y 100 to 300 becomes y 780, height 200.
      glScissor(static_cast<GLint>(c.x), static_cast<GLint>(heightPx - c.w), static_cast<GLsizei>(c.z - c.x),
                static_cast<GLsizei>(c.w - c.y));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
      // IdxOffset counts indices, while GL wants a byte offset into the bound index buffer.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                     reinterpret_cast<void*>(static_cast<intptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))));
    }
  }
  glBindVertexArray(0);
}

// Hashes contents rather than buffer addresses, so a rebuilt but equal frame matches. Textures
// count by id alone: new pixels under the same id go unnoticed. std::hash may differ between runs,
// so compare values only within one.
uint64_t drawDataFingerprint(const ImDrawData& data) {
  auto bytes = [](const void* p, size_t n) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(p), n));
  };
  uint64_t h = bytes(&data.DisplaySize, sizeof data.DisplaySize);
  // Multiplying after each xor makes the order count, so the same lists drawn in another order
  // normally give another value.
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x9e3779b97f4a7c15ull; };
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList* list = data.CmdLists[n];
    mix(bytes(list->VtxBuffer.Data, static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert)));
    mix(bytes(list->IdxBuffer.Data, static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx)));
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      mix(bytes(&cmd.ClipRect, sizeof cmd.ClipRect));
      mix(reinterpret_cast<uintptr_t>(cmd.GetTexID()));
      // Both 32-bit values fit side by side: 6 indices at offset 12 give 0x000000060000000C.
      mix(static_cast<uint64_t>(cmd.ElemCount) << 32 | cmd.IdxOffset);
      mix(cmd.UserCallback != nullptr);
    }
  }
  return h;
}

}  // namespace tf::ui
