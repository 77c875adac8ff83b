#pragma once
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/GlVertexArray.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace tf {

using GpuMesh = GlVertexArray;

// GPU copies of meshes and textures, made when first drawn. Entries remember
// their asset weakly, so an asset that is freed (and whose address may be reused)
// is uploaded afresh, and prune() frees the GPU side of the gone ones.
class GlResources {
 public:
  GlResources();
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  const GpuMesh& mesh(const std::shared_ptr<Mesh>& mesh);
  // forScene: colour-converted for shading (the texture's srgb flag); otherwise
  // the pixels as they are, for overlays that write them straight out.
  GLuint texture(const std::shared_ptr<Texture>& texture, bool forScene);
  GLuint white() const { return white_; }
  // A soft round spot for particles that name no texture.
  GLuint softSpot() const { return softSpot_; }
  void prune();
  // Told (once) of a texture whose file turns out broken past its header; it draws white.
  void onBrokenTexture(std::function<void(const std::string&)> report) { onBroken_ = std::move(report); }

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> asset;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> asset;
    GLuint id = 0;
  };
  static GpuMesh upload(const Mesh& mesh);

  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_, rawTextures_;
  GLuint white_ = 0, softSpot_ = 0;
  std::function<void(const std::string&)> onBroken_;
};

// Uploads an image as a mip-mapped texture; rows are flipped so that v = 0 is the
// image's bottom row.
GLuint uploadTexture(const Image& image, bool repeat, bool srgb);

}  // namespace tf
