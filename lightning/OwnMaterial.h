#pragma once
#include "platform/render/Material.h"

namespace tf {

class Object;

// A copy of the material of the first renderer under `root`, which from now on every
// renderer under `root` draws with: a segment or branch recolours and fades its own
// pieces and no other. Empty when there is no renderer.
Asset<Material> ownMaterialCopy(Object& root);

}  // namespace tf
