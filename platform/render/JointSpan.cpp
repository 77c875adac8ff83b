#include "platform/render/JointSpan.h"

#include <cmath>

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tf {

void JointSpan::describe(ClassBuilder<JointSpan>& c) { c.TF_FIELD(start).TF_FIELD(end); }

void JointSpan::awake() { width_ = transform().localScale().y; }

void JointSpan::span() {
  Object* from = start.get();
  Object* to = end.get();
  if (!from || !to) return;
  Transform& t = transform();
  const Vec3 a = from->transform().position();
  const Vec3 b = to->transform().position();
  const Vec3 along = b - a;
  const float length = glm::length(along);
  t.setPosition((a + b) * 0.5f);
  if (length > 1e-6f) {
    const Vec3 x = along / length;
    // The strip's face (+Z) towards the camera, as far as it can turn about its line.
    Vec3 toEye(0, 0, 1);
    if (Camera* camera = Camera::main(scene())) toEye = camera->transform().position() - t.position();
    Vec3 z = toEye - x * glm::dot(toEye, x);
    if (glm::length(z) < 1e-6f) z = std::fabs(x.y) < 0.99f ? glm::cross(x, Vec3(0, 1, 0)) : glm::cross(x, Vec3(1, 0, 0));
    z = glm::normalize(z);
    t.setRotation(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
  }
  // The parent's scale is taken as uniform, as a stretched strip's always is.
  const Transform* parent = t.parent();
  const float parentScale = parent ? parent->lossyScale().x : 1.f;
  const float width = width_ * (from->transform().localScale().y + to->transform().localScale().y) * 0.5f;
  t.setLocalScale(Vec3(parentScale != 0 ? length / parentScale : length, width, t.localScale().z));
}

}  // namespace tf
