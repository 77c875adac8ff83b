/*
 * Clones one renderer's material and assigns the clone to the whole subtree.
 */
#include "lightning/OwnMaterial.h"

#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

Asset<Material> ownMaterialCopy(Object& root) {
  const std::vector<MeshRenderer*> renderers = root.getComponentsInChildren<MeshRenderer>(true);
  if (renderers.empty()) return {};
  MeshRenderer& first = *renderers.front();
  const Material* original = first.drawMaterial(0);
  // A default material stands in when the first renderer has none to draw with; the copy keeps the
  // shared material's path.
  Asset<Material> copy(std::make_shared<Material>(original ? *original : Material{}), first.sharedMaterial(0).path());
  for (MeshRenderer* r : renderers) r->setSharedMaterial(copy);
  return copy;
}

}  // namespace tf
