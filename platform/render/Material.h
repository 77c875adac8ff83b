#pragma once
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/FieldInfo.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace tf {

class Runtime;

// How a surface looks. Shared as an asset ("materials/Asphalt.json"); a renderer
// that changes its material works on its own copy (MeshRenderer::material()).
struct Material {
  TF_RECORD(Material);
  bool lit = true;  // false: colour and texture as they are, no light or shadow
  Color color;      // sRGB; alpha is used when transparent
  Asset<Texture> mainTexture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  bool transparent = false;  // alpha-blended, drawn after the opaque pass
  // With transparent: adds its colour (times alpha) to what lies behind instead of
  // covering it, so glows and sparks brighten the scene and never darken it.
  bool additive = false;
  float smoothness = 0.2f;   // 0 matte .. 1 glossy highlight
};

// Reads a material file: a JSON object with the fields above, textures by path.
// Throws std::runtime_error naming the file, the field and what is wrong.
std::shared_ptr<Material> loadMaterial(Runtime& runtime, const std::string& path);
std::shared_ptr<Material> parseMaterial(Runtime& runtime, const std::string& json, const std::string& path);

}  // namespace tf
