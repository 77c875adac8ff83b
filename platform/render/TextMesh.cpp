#include "platform/render/TextMesh.h"

#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void TextMesh::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().texts, this); }
void TextMesh::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().texts, this); }

}  // namespace tf
