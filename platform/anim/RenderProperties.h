#pragma once

namespace tf {

class AnimatedProperties;
class Runtime;

// Lets clips animate the renderer's values that are not plain fields: a mesh
// renderer's material colour ("MeshRenderer" "color" for slot 0, "color1", "color2"...
// for the others). The colour written is the renderer's own material copy, so other
// renderers sharing the material keep theirs. Call after installAnim and installRender.
void addRenderProperties(AnimatedProperties& properties);
void addRenderProperties(Runtime& runtime);

}  // namespace tf
