/*
 * Keeps GPU copies of meshes and textures, made the first time something draws them and then
 * served from maps keyed by the asset's address. Each map entry also holds a weak pointer, which
 * tells a live asset from a new one at a reused address. Textures have two maps, since the
 * colour-converted and the raw copy of one image are separate GL objects. All of it, the
 * destructor included, needs the GL context current.
 */
#include "platform/render/GlResources.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace tf {

GLuint uploadTexture(const Image& image, bool repeat, bool srgb) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  std::vector<uint8_t> flipped(image.rgba.size());
  size_t row = static_cast<size_t>(image.width) * 4;
  // The last source row lands first: with height 4, y = 0 copies row 3. The image must hold width
  // * height * 4 bytes.
  for (int y = 0; y < image.height; ++y) std::copy_n(&image.rgba[row * (image.height - 1 - y)], row, &flipped[row * y]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, image.width, image.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, flipped.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  // This filter reads the mip chain, so the mipmaps must exist or the texture counts as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

GlResources::GlResources() {
  // White leaves the colour it is multiplied with unchanged, so untextured materials need no
  // shader of their own.
  Image white{1, 1, {255, 255, 255, 255}};
  white_ = uploadTexture(white, true, true);
  Image spot{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      // Alpha falls with the square of the distance left to the rim: r = 0.5 gives 0.25, stored as
      // 63, and the corners beyond r = 1 stay clear.
      float a = r >= 1 ? 0 : (1 - r) * (1 - r);
      uint8_t* p = &spot.rgba[(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * 255);
    }
  softSpot_ = uploadTexture(spot, false, true);
}

GlResources::~GlResources() {
  for (auto& [key, e] : meshes_) e.gpu.release();
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  for (auto& [key, e] : rawTextures_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &softSpot_);
}

GpuMesh GlResources::upload(const Mesh& mesh) {
  GpuMesh gpu = GlVertexArray::create(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                       {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                       {2, GL_FLOAT, offsetof(Vertex, uv)}});
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  // Unbinding keeps later element buffer bindings from changing this vertex array.
  glBindVertexArray(0);
  return gpu;
}

const GpuMesh& GlResources::mesh(const std::shared_ptr<Mesh>& mesh) {
  auto& e = meshes_[mesh.get()];
  // The mesh is compared by identity only, so edits to a live mesh that was already uploaded do
  // not reach the GPU.
  if (e.gpu.vao && e.asset.lock() == mesh) return e.gpu;
  if (e.gpu.vao) e.gpu.release();
  e.asset = mesh;
  e.gpu = upload(*mesh);
  return e.gpu;
}

GLuint GlResources::texture(const std::shared_ptr<Texture>& texture, bool forScene) {
  if (!texture || texture->image.empty()) return white_;
  auto& map = forScene ? textures_ : rawTextures_;
  auto& e = map[texture.get()];
  if (e.id && e.asset.lock() == texture) return e.id;
  if (e.id) glDeleteTextures(1, &e.id);
  const Image& pixels = texture->image.pixels();
  if (pixels.empty()) {
    // The lookup above created or emptied this entry, so it goes away. The reference e dangles
    // from here on.
    map.erase(texture.get());
    if (onBroken_) onBroken_("a texture's pixels cannot be read: " + texture->image.decodeError());
    onBroken_ = nullptr;  // once is enough to say it
    return white_;
  }
  e.asset = texture;
  e.id = uploadTexture(pixels, texture->repeat, forScene && texture->srgb);
  texture->image.releasePixels();  // the GPU copy is the one drawn from now on
  return e.id;
}

void GlResources::prune() {
  for (auto it = meshes_.begin(); it != meshes_.end();)
    if (it->second.asset.expired()) {
      it->second.gpu.release();
      // erase returns the next entry, so only the other branch advances the iterator.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  for (auto* map : {&textures_, &rawTextures_})
    for (auto it = map->begin(); it != map->end();)
      if (it->second.asset.expired()) {
        glDeleteTextures(1, &it->second.id);
        it = map->erase(it);
      } else {
        ++it;
      }
}

}  // namespace tf
