#pragma once
// Platform-private: draws ImGui's draw data with GLES 3.0 (one shader dialect on
// desktop and phone) and keeps the GL textures of the font atlas and the sprites.
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/GlVertexArray.h"

namespace tf::ui {

struct Sprite;

class ImGuiGles {
 public:
  ImGuiGles() = default;
  ~ImGuiGles();
  ImGuiGles(const ImGuiGles&) = delete;
  ImGuiGles& operator=(const ImGuiGles&) = delete;

  // Compiles the shader and uploads the font atlas; false (logged by the caller) on a GL failure.
  bool init(ImFontAtlas& fonts, std::string& error);
  ImTextureID texture(const std::shared_ptr<Sprite>& sprite);
  void render(const ImDrawData& data, int widthPx, int heightPx);
  // Textures of sprites nobody holds any more.
  void dropUnusedTextures();

 private:
  struct SpriteTexture {
    std::weak_ptr<Sprite> sprite;
    unsigned texture = 0;
  };
  unsigned program_ = 0, fontTexture_ = 0;
  GlVertexArray buffers_;
  int projLocation_ = -1, textureLocation_ = -1;
  std::unordered_map<const Sprite*, SpriteTexture> sprites_;
};

// A fingerprint of what the draw data would put on screen: two frames that draw the
// same triangles with the same textures and clips get the same one.
uint64_t drawDataFingerprint(const ImDrawData& data);

}  // namespace tf::ui
