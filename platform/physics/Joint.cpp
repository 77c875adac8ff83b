/*
 * Connects a joint's enabled life to the scene's PhysicsWorld and routes edits by cost. Changes to
 * bodies, anchor, axis or collision go through rebuild(), while subclasses use settingsChanged()
 * for cheaper updates.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Describe.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace tf {

void Joint::describe(ClassBuilder<Joint>& c) {
  c.TF_FIELD(connectedBody_).TF_FIELD(anchor_).TF_FIELD(axis_).TF_FIELD(enableCollision_);
}

Joint::~Joint() = default;

void Joint::onEnable() { scene().extension<PhysicsWorld>().addJoint(*this); }

void Joint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

void Joint::settingsChanged() {
  // Tests slot_ because the slot itself is passed on; without one the edit stays in the fields.
  if (slot_) world_->applyJointSettings(*slot_);
}

void Joint::rebuild() {
  if (world_) world_->rebuildJoint(*this);
}

void Joint::setConnectedBody(RigidBody* body) {
  connectedBody_ = body;
  rebuild();
}

void Joint::setAnchor(const Vec3& anchor) {
  anchor_ = anchor;
  rebuild();
}

void Joint::setAxis(const Vec3& axis) {
  axis_ = axis;
  rebuild();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  rebuild();
}

}  // namespace tf
