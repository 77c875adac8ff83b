/*
 * Turns a camera's settings and transform into view and projection matrices and keeps the camera
 * in its scene's RenderWorld while it is enabled. main() searches that same list, so a disabled
 * camera is not found.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/render/RenderWorld.h"

namespace tf {

void Camera::describe(ClassBuilder<Camera>& c) {
  c.TF_FIELD(fieldOfView)
      .TF_FIELD(nearClipPlane)
      .TF_FIELD(farClipPlane)
      .TF_FIELD(clearFlags)
      .TF_FIELD(backgroundColor)
      .TF_FIELD(depth)
      .TF_FIELD(viewportRect);
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  // The transform's scale does not enter here, so a scaled camera object does not stretch the
  // view.
  Mat4 world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float aspect) const {
  float fov = std::clamp(fieldOfView, 1.f, 179.f);
  float nearPlane = std::max(nearClipPlane, 0.001f);
  // Near is clamped first because far is measured against it: near 0.3 with far 0.1 gives a far
  // plane of 0.3003, which keeps the depth range from being empty or reversed.
  float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
  return glm::perspective(glm::radians(fov), std::max(aspect, 1e-3f), nearPlane, farPlane);
}

Camera* Camera::main(Scene& scene) {
  auto* world = scene.findExtension<RenderWorld>();
  if (!world || world->cameras.empty()) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : world->cameras)
    if (c->object().compareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
  if (best) return best;
  // No tagged camera was found, so best is null again; on equal depth the earlier one in the list
  // stays.
  for (Camera* c : world->cameras)
    if (!best || c->depth < best->depth) best = c;
  return best;
}

void Camera::onEnable() { RenderWorld::add(scene().extension<RenderWorld>().cameras, this); }
void Camera::onDisable() { RenderWorld::remove(scene().extension<RenderWorld>().cameras, this); }

}  // namespace tf
