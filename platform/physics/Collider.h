#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace tf {

class RigidBody;
class PhysicsWorld;
struct ColliderSlot;

// Base of every collider. A collider joins the rigid body on its own object or on its
// nearest ancestor; without one it is static (and follows its transform if moved). A
// trigger reports overlaps through onTriggerEnter/Stay/Exit instead of colliding.
// Size, place and scale are taken when the collider enters the world (or its shape
// changes): moving it under its body or rescaling its object later is not followed.
class Collider : public Component {
 public:
  TF_COMPONENT(Collider);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& material);
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);

  // The body this collider moves with; null for a static collider.
  RigidBody* attachedRigidbody() const;

  // The shape the world builds for this collider.
  virtual ColliderShape shape() const = 0;

 protected:
  void onEnable() override;
  void onDisable() override;
  // Subclasses call this when their dimensions change while in the world.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  PhysicMaterial material_;
  Vec3 center_{0, 0, 0};
  ColliderSlot* slot_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace tf
