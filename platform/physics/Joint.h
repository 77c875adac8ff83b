#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/physics/JointFrame.h"
#include "platform/physics/RigidBody.h"

namespace tf {

class PhysicsWorld;
struct JointSlot;

// Base of the joints. A joint sits on an object with a rigid body and ties it to
// connectedBody (or to the world when that is empty), at `anchor` (this object's
// local space), with its frame's X along `axis`. The rest pose is the pose of both
// bodies when the joint enters the world. Removing the joint frees the bodies at the
// next step; bodies joined by a joint do not collide unless enableCollision is set.
class Joint : public Component {
 public:
  TF_COMPONENT(Joint);
  ~Joint() override;

  RigidBody* connectedBody() const { return connectedBody_.get(); }
  void setConnectedBody(RigidBody* body);
  const Vec3& anchor() const { return anchor_; }
  void setAnchor(const Vec3& anchor);
  const Vec3& axis() const { return axis_; }
  void setAxis(const Vec3& axis);
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  virtual Vec3 secondaryAxis() const { return Vec3(0, 1, 0); }
  virtual JointFrame frame() const = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
  // Limits, springs or targets changed: applied to the live joint at once.
  void settingsChanged();
  // Bodies, anchor or axes changed: the joint is built anew at the next step.
  void rebuild();

 private:
  friend class PhysicsWorld;
  Ref<RigidBody> connectedBody_;
  Vec3 anchor_{0, 0, 0};
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
  JointSlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace tf
