// Joints become Bullet six-axis spring constraints once both bodies are in the world.
#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

namespace {
// X along the axis, Y along the secondary axis made perpendicular to it.
btMatrix3x3 jointBasis(Vec3 axis, Vec3 secondary) {
  // A zero-length axis would normalize to NaN, so it falls back to X.
  if (glm::length(axis) < 1e-6f) axis = Vec3(1, 0, 0);
  axis = glm::normalize(axis);
  // Removes the part of secondary that lies along axis: with axis (1,0,0), a secondary of (1,1,0)
  // leaves (0,1,0).
  secondary -= axis * glm::dot(axis, secondary);
  // Almost nothing left means secondary was zero or parallel to axis. World Y replaces it unless
  // axis is itself close to Y (a y component of 0.9 or more), where Z is used so the projection
  // cannot vanish again.
  if (glm::length(secondary) < 1e-4f) {
    secondary = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    secondary -= axis * glm::dot(axis, secondary);
  }
  secondary = glm::normalize(secondary);
  Vec3 third = glm::cross(axis, secondary);
  // Bullet takes the nine values row by row, so the three vectors become columns and the matrix
  // turns joint-frame directions into body ones.
  return btMatrix3x3(axis.x, secondary.x, third.x, axis.y, secondary.y, third.y, axis.z, secondary.z, third.z);
}

void applyAxis(btGeneric6DofSpring2Constraint& c, int index, const JointFrame::Axis& a) {
  switch (a.motion) {
    case JointFrame::Axis::Motion::Locked: c.setLimit(index, 0, 0); break;
    case JointFrame::Axis::Motion::Limited: c.setLimit(index, a.lower, a.upper); break;
    case JointFrame::Axis::Motion::Free: c.setLimit(index, 1, -1); break;  // lower above upper: free
  }
  // A locked axis gets no spring even with stiffness set. The result is passed on when false too,
  // so reapplying settings switches off a spring enabled earlier.
  bool spring = a.motion != JointFrame::Axis::Motion::Locked && (a.stiffness > 0 || a.damping > 0);
  c.enableSpring(index, spring);
  if (spring) {
    c.setStiffness(index, std::max(a.stiffness, 0.f));
    c.setDamping(index, std::max(a.damping, 0.f));
    c.setEquilibriumPoint(index, a.target);
  }
}
}  // namespace

// Only registers the joint; buildJoints makes the constraint later, once the bodies have slots. A
// second call for a registered joint does nothing.
void PhysicsWorld::addJoint(Joint& j) {
  if (closing_ || j.slot_) return;
  auto slot = std::make_unique<JointSlot>();
  slot->joint = &j;
  j.slot_ = slot.get();
  j.world_ = this;
  joints_.push_back(std::move(slot));
  jointsDirty_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
  JointSlot* slot = j.slot_;
  if (!slot) return;
  // The constraint must leave the Bullet world before erasing the slot frees it.
  dropJoint(*slot);
  j.slot_ = nullptr;
  joints_.erase(std::find_if(joints_.begin(), joints_.end(), [&](auto& p) { return p.get() == slot; }));
}

void PhysicsWorld::rebuildJoint(Joint& j) {
  if (!j.slot_) return;
  // Keeps the slot but discards its constraint, which is how buildJoints recognises a joint to
  // build again.
  dropJoint(*j.slot_);
  jointsDirty_ = true;
}

void PhysicsWorld::dropJoint(JointSlot& slot) {
  // Bullet holds a plain pointer to the constraint, so it is removed from the world before reset
  // destroys it.
  if (slot.constraint) world_->removeConstraint(slot.constraint.get());
  slot.constraint.reset();
  slot.own = slot.connected = nullptr;
  jointsDirty_ = true;
}

void PhysicsWorld::buildJoints() {
  if (!jointsDirty_) return;
  // Cleared before the loop because buildJoint sets it again for a joint that must wait for its
  // bodies.
  jointsDirty_ = false;
  for (auto& j : joints_)
    if (!j->constraint) buildJoint(*j);
}

void PhysicsWorld::buildJoint(JointSlot& slot) {
  Joint& j = *slot.joint;
  RigidBody* own = j.object().getComponent<RigidBody>();
  RigidBody* connected = j.connectedBody();
  // A null connected body is valid and ties the joint to the world; one that exists but has no
  // slot yet postpones the build.
  if (!own || !own->slot_ || (connected && !connected->slot_) || connected == own) {
    if (!own && !slot.reportedNoBody)
      scene_.runtime().log().write("Physics: " + j.className() + " on " + j.object().path() +
                                   " needs a RigidBody on its own object");
    // Remembers the report so that retries do not log the same absence each time.
    slot.reportedNoBody = !own;
    jointsDirty_ = true;  // try again once the bodies are there
    return;
  }
  btRigidBody& a = *own->slot_->rigid;
  Vec3 scale = j.object().transform().lossyScale();
  // Bullet's body poses carry no scale, so the anchor is scaled here: 0.5 on an object scaled by 2
  // sits 1 m from the body's origin.
  btTransform frameOwn(jointBasis(j.axis(), j.secondaryAxis()), toBt(j.anchor() * scale));
  if (connected) {
    // The connected body is the constraint's second body, so the drives' targets
    // (offsets of its anchor in the joint frame) move it.
    btRigidBody& b = *connected->slot_->rigid;
    // Takes the joint frame from own body to world, then into the connected body. Both frames
    // coincide at build time, so offsets count from the current pose. Unrotated, with own at x =
    // 2, connected at x = 5 and the anchor at 0.5, the connected frame lies at x = -2.5.
    btTransform frameConnected = b.getWorldTransform().inverse() * a.getWorldTransform() * frameOwn;
    slot.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameOwn, frameConnected);
  } else {
    slot.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(a, frameOwn);
  }
  slot.own = own->slot_;
  slot.connected = connected ? connected->slot_ : nullptr;
  applyJointSettings(slot);
  // Bullet's flag asks whether to disable collisions between the linked bodies, hence the
  // negation.
  world_->addConstraint(slot.constraint.get(), !j.enableCollision());
}

void PhysicsWorld::applyJointSettings(JointSlot& slot) {
  // Before the constraint exists there is nothing to update; buildJoint calls this again after
  // creating it.
  if (!slot.constraint) return;
  JointFrame f = slot.joint->frame();
  for (int i = 0; i < 3; ++i) {
    applyAxis(*slot.constraint, i, f.linear[i]);
    // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5.
    applyAxis(*slot.constraint, 3 + i, f.angular[i]);
  }
}

}  // namespace tf
