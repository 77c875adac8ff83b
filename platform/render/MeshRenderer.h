#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace tf {

// Draws its object's mesh (its own mesh field, else the object's MeshFilter) with
// its materials: submesh i with materials[i], the last material for any beyond,
// the model's own materials when the list is empty.
class MeshRenderer : public Component {
 public:
  TF_COMPONENT(MeshRenderer);
  Asset<Mesh> mesh;
  std::vector<Asset<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  // This renderer's own copy of material slot i, made on first use from the shared
  // material, so that changing it changes no other renderer. With an empty list
  // the slots are the model's own materials, one per submesh (or a plain white
  // slot 0 for a primitive).
  Material& material(size_t slot = 0);
  // The shared asset of slot i (empty when there is none); changing it changes
  // every renderer that uses it and has not copied it.
  Asset<Material> sharedMaterial(size_t slot = 0) const;
  // Replaces slot i's shared material and drops this renderer's copy of it.
  void setSharedMaterial(const Asset<Material>& material, size_t slot = 0);
  // What slot i draws with now: the copy, the shared material, or null.
  const Material* drawMaterial(size_t slot) const;

  const std::shared_ptr<Mesh>& currentMesh();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> copies_;  // parallel to materials
  std::vector<Material*> copiedFrom_;              // the shared material each copy was taken of
};

}  // namespace tf
