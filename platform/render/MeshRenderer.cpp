#include "platform/render/MeshRenderer.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  c.TF_FIELD(mesh)
      .TF_FIELD(materials)
      .TF_FIELD(castShadows)
      .TF_FIELD(receiveShadows);
}

Material& MeshRenderer::material(size_t slot) {
  // A model drawn in its own materials: the list takes them over first, so that
  // changing one part leaves the others as the model made them.
  if (materials.empty()) {
    const auto& m = currentMesh();
    if (m && !m->modelMaterials.empty())
      for (const SubMesh& sub : m->submeshes) {
        bool known = sub.modelMaterial >= 0 && sub.modelMaterial < static_cast<int>(m->modelMaterials.size());
        materials.emplace_back(std::make_shared<Material>(known ? m->modelMaterials[sub.modelMaterial] : Material{}),
                               "");
      }
  }
  if (materials.size() <= slot) materials.resize(slot + 1);
  if (copies_.size() < materials.size()) {
    copies_.resize(materials.size());
    copiedFrom_.resize(materials.size(), nullptr);
  }
  // A copy taken of a material the slot no longer holds (content replaced the list) is stale.
  if (!copies_[slot] || copiedFrom_[slot] != materials[slot].get()) {
    copies_[slot] = materials[slot] ? std::make_shared<Material>(*materials[slot]) : std::make_shared<Material>();
    copiedFrom_[slot] = materials[slot].get();
  }
  return *copies_[slot];
}

Asset<Material> MeshRenderer::sharedMaterial(size_t slot) const {
  return slot < materials.size() ? materials[slot] : Asset<Material>();
}

void MeshRenderer::setSharedMaterial(const Asset<Material>& m, size_t slot) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  // Assigned, not moved in: the slot keeps its path's storage, so that a prop switching
  // between two materials in play (a see-through tunnel) allocates nothing.
  materials[slot] = m;
  if (slot < copies_.size()) {
    copies_[slot].reset();
    copiedFrom_[slot] = nullptr;
  }
}

const Material* MeshRenderer::drawMaterial(size_t slot) const {
  if (slot >= materials.size()) return nullptr;
  if (slot < copies_.size() && copies_[slot] && copiedFrom_[slot] == materials[slot].get()) return copies_[slot].get();
  return materials[slot].get();
}

const std::shared_ptr<Mesh>& MeshRenderer::currentMesh() {
  static const std::shared_ptr<Mesh> none;
  if (mesh) return mesh.shared();
  if (auto* filter = object().getComponent<MeshFilter>()) return filter->currentMesh();
  return none;
}

void MeshRenderer::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().renderers, this); }
void MeshRenderer::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().renderers, this); }

}  // namespace tf
