#include "platform/render/Light.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void Light::describe(ClassBuilder<Light>& c) {
  // In a content file "type" names the component's class, so the kind of light
  // is written there as "lightType".
  c.field("lightType", &Self::type)
      .TF_FIELD(color)
      .TF_FIELD(intensity)
      .TF_FIELD(range)
      .TF_FIELD(shadows);
}

Vec3 Light::direction() const { return glm::normalize(transform().rotation() * Vec3(0, 0, -1)); }

void Light::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().lights, this); }
void Light::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().lights, this); }

}  // namespace tf
