/*
 * Registers the fog, ambient and sky fields for reflection and keeps the component on its scene's
 * settings list while enabled.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void RenderSettings::describe(ClassBuilder<RenderSettings>& c) {
  c.TF_FIELD(fogMode)
      .TF_FIELD(fogColor)
      .TF_FIELD(fogDensity)
      .TF_FIELD(fogStart)
      .TF_FIELD(fogEnd)
      .TF_FIELD(ambientColor)
      .TF_FIELD(skyTopColor)
      .TF_FIELD(skyHorizonColor)
      .TF_FIELD(skyGroundColor);
}

// Joins at the end of the list, so one that is disabled and enabled again loses first place to
// another.
void RenderSettings::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().settings, this); }
void RenderSettings::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().settings, this); }

}  // namespace tf
