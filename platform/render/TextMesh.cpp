/*
 * Keeps a text's pointer in the scene's RenderWorld list from onEnable() to onDisable(), and
 * describes its four fields to the class builder under their own names.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void TextMesh::describe(ClassBuilder<TextMesh>& c) {
  c.TF_FIELD(text)
      .TF_FIELD(characterSize)
      .TF_FIELD(color)
      .TF_FIELD(alignment);
}

void TextMesh::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().texts, this); }
void TextMesh::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().texts, this); }

}  // namespace tf
