#include "platform/render/RenderSettings.h"

#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void RenderSettings::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().settings, this); }
void RenderSettings::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().settings, this); }

}  // namespace tf
