#include "platform/render/Light.h"

#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

Vec3 Light::direction() const { return glm::normalize(transform().rotation() * Vec3(0, 0, -1)); }

void Light::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().lights, this); }
void Light::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().lights, this); }

}  // namespace tf
