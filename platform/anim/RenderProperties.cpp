/*
 * Builds a colour accessor per material slot and registers each under a property name.
 */
#include "platform/anim/RenderProperties.h"

#include <string>

#include "platform/anim/AnimatedProperties.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

namespace {
// Material slots a clip can name; renderers with more are rare enough to add later.
constexpr size_t kAnimatedSlots = 4;

PropertyAccessor materialColor(size_t slot) {
  PropertyAccessor a;
  a.width = 4;
  // The unchecked cast holds because these accessors are registered under MeshRenderer alone.
  a.get = [slot](Component& c) {
    // A slot without a material reads as a default Color rather than failing.
    const Material* m = static_cast<MeshRenderer&>(c).drawMaterial(slot);
    Color col = m ? m->color : Color{};
    return Sample{col.r, col.g, col.b, col.a};
  };
  a.set = [slot](Component& c, const Sample& s) {
    static_cast<MeshRenderer&>(c).material(slot).color = Color{s[0], s[1], s[2], s[3]};
  };
  return a;
}
}  // namespace

void addRenderProperties(AnimatedProperties& properties) {
  properties.add("MeshRenderer", "color", materialColor(0));
  // Slot 0 has the plain name, so the loop starts at 1 and adds color1 to color3.
  for (size_t slot = 1; slot < kAnimatedSlots; ++slot)
    properties.add("MeshRenderer", "color" + std::to_string(slot), materialColor(slot));
}

void addRenderProperties(Runtime& runtime) { addRenderProperties(AnimatedProperties::of(runtime)); }

}  // namespace tf
