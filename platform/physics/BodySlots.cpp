// Rigid bodies in Bullet: creation, shape and inertia from their colliders, settings.
#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace tf {

namespace {
// Counts the parents above an object: 0 for a root, 1 for its child.
int depthOf(const Object& o) {
  int d = 0;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++d;
  return d;
}

}  // namespace

// Creates the Bullet body for a component and links the two both ways: the component points to its
// slot, and the rigid body's user pointer leads back to it. A component that already has a slot is
// left alone. The compound starts empty, and the mass of 1 only stands until applyBodySettings
// sets the real one.
void PhysicsWorld::addBody(RigidBody& b) {
  if (closing_ || b.slot_) return;
  auto slot = std::make_unique<BodySlot>();
  slot->body = &b;
  slot->serial = nextSerial_++;
  slot->depth = depthOf(b.object());
  slot->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, slot->compound.get(), slot->unitInertia);
  info.m_linearDamping = 0;  // drag is applied by afterStep
  info.m_angularDamping = 0;
  slot->rigid = std::make_unique<btRigidBody>(info);
  Transform& t = b.transform();
  slot->lastPosition = t.position();
  slot->lastRotation = t.rotation();
  slot->rigid->setWorldTransform(poseOf(t));
  slot->rigid->setInterpolationWorldTransform(poseOf(t));
  // Bullet would otherwise put a slow body to sleep, and it would stop moving until something woke
  // it.
  slot->rigid->setActivationState(DISABLE_DEACTIVATION);
  slot->rigid->setUserPointer(slot.get());
  slot->rigid->setUserIndex(static_cast<int>(ObjectRole::Body));
  // Without this flag addRigidBody would overwrite the body's gravity with the world's, and
  // useGravity_ would be lost at each re-add in rebuildShape.
  slot->rigid->setFlags(slot->rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  slot->rigid->setLinearVelocity(toBt(b.velocity_));
  slot->rigid->setAngularVelocity(toBt(b.angularVelocity_));
  b.slot_ = slot.get();
  b.world_ = this;
  world_->addRigidBody(slot->rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  BodySlot& s = *slot;
  bodies_.push_back(std::move(slot));
  applyBodySettings(s);
  writeOrder_.push_back(&s);
  // Parents come before their children, since moving a parent transform carries the children
  // along. Bodies of equal depth keep the order in which they were added.
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](auto* x, auto* y) { return x->depth < y->depth; });
  replaceMisplaced();
  jointsDirty_ = true;
  structureDirty_ = true;
}

// Undoes addBody. Joints, colliders, the Bullet world and writeOrder_ refer to the slot or its
// rigid body by plain pointer, so they must let go before the slot is erased from bodies_, which
// destroys it.
void PhysicsWorld::removeBody(RigidBody& b) {
  BodySlot* slot = b.slot_;
  if (!slot) return;
  // Saved in the component because addBody starts from these values, so a body that is removed and
  // added again keeps its speed.
  b.velocity_ = toVec(slot->rigid->getLinearVelocity());
  b.angularVelocity_ = toVec(slot->rigid->getAngularVelocity());
  for (auto& j : joints_)
    if (j->own == slot || j->connected == slot) dropJoint(*j);
  b.slot_ = nullptr;
  for (auto& c : colliders_)
    if (c->body == slot) unplace(*c);
  world_->removeRigidBody(slot->rigid.get());
  writeOrder_.erase(std::remove(writeOrder_.begin(), writeOrder_.end(), slot), writeOrder_.end());
  bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == slot; }));
  replaceMisplaced();
  structureDirty_ = true;
}

// Only marks the body. rebuildShape clears the mark, so several changes in a row can share one
// rebuild.
void PhysicsWorld::bodyShapeChanged(RigidBody& b) {
  if (!b.slot_) return;
  b.slot_->shapeDirty = true;
  structureDirty_ = true;
}

// Works out the inertia for a total mass of 1, which applyBodySettings then scales by the real
// mass, and gives the rigid body its current shape.
void PhysicsWorld::rebuildShape(BodySlot& body) {
  body.shapeDirty = false;
  btCompoundShape& compound = *body.compound;
  compound.recalculateLocalAabb();
  // Mass is shared by volume; each child adds its own inertia moved to the body's
  // origin (parallel axes). Off-diagonal terms are dropped.
  int n = compound.getNumChildShapes();
  std::vector<btScalar> volume(static_cast<size_t>(n));
  btScalar total = 0;
  for (int i = 0; i < n; ++i) {
    btVector3 lo, hi;
    compound.getChildShape(i)->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    // The volume is that of the child's bounding box, so a ball weighs as much as the cube around
    // it. The floor keeps a flat shape from making total zero, which the division below could not
    // take.
    volume[static_cast<size_t>(i)] = std::max(e.x() * e.y() * e.z(), btScalar(1e-9));
    total += volume[static_cast<size_t>(i)];
  }
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (int i = 0; i < n; ++i) {
    btScalar m = volume[static_cast<size_t>(i)] / total;
    btVector3 own;
    compound.getChildShape(i)->calculateLocalInertia(m, own);
    const btTransform& ct = compound.getChildTransform(i);
    btMatrix3x3 r = ct.getBasis();
    btMatrix3x3 d(own.x(), 0, 0, 0, own.y(), 0, 0, 0, own.z());
    btMatrix3x3 rotated = r * d * r.transpose();
    btVector3 o = ct.getOrigin();
    btScalar oo = o.dot(o);
    // A child with m = 0.25 at (2, 0, 0) has oo = 4, so its offset adds 0.25 * (4 - 4) = 0 about x
    // and 0.25 * 4 = 1 about both y and z.
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) tensor[a][c] += rotated[a][c] + m * ((a == c ? oo : 0) - o[a] * o[c]);
  }
  if (n == 0) tensor = btMatrix3x3(0.1f, 0, 0, 0, 0.1f, 0, 0, 0, 0.1f);  // a 1 m ball
  // Bullet takes an inertia of 0 as infinite, and the body would not turn about that axis.
  body.unitInertia = btVector3(std::max(tensor[0][0], btScalar(1e-6)), std::max(tensor[1][1], btScalar(1e-6)),
                               std::max(tensor[2][2], btScalar(1e-6)));
  // Re-adding drops the pairs Bullet made for the old shape.
  btRigidBody& r = *body.rigid;
  world_->removeRigidBody(&r);
  // A single child that sits exactly at the body's origin is used without the compound around it.
  // The rigid body's shape is therefore not always the compound.
  body.direct = n == 1 && compound.getChildTransform(0) == btTransform::getIdentity();
  r.setCollisionShape(body.direct ? compound.getChildShape(0) : &compound);
  applyBodySettings(body);
  world_->addRigidBody(&r, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Copies the component's settings to the Bullet body. It can be run again at any time, and
// rebuildShape does so because the inertia and the sweep sizes depend on the shape.
void PhysicsWorld::applyBodySettings(BodySlot& slot) {
  RigidBody& b = *slot.body;
  btRigidBody& r = *slot.rigid;
  if (b.isKinematic_) {
    // Bullet marks a massless body static; a kinematic one must still meet static triggers.
    r.setMassProps(0, btVector3(0, 0, 0));
    // Has to come after setMassProps, which sets the static flag again for a mass of 0.
    r.setCollisionFlags((r.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                        btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    if (!(b.mass_ > 0) && !slot.reportedMass) {
      scene_.runtime().log().write("Physics: RigidBody on " + b.object().path() + ": mass " + std::to_string(b.mass_) +
                                   " is not positive; it moves as 0.000001 kg");
      slot.reportedMass = true;
    }
    // A NaN mass also fails the comparison and ends up as 1e-6.
    btScalar m = b.mass_ > 0 ? b.mass_ : 1e-6f;
    btVector3 inertia = slot.unitInertia * m;
    // A positive component replaces the computed one as it stands, not scaled by mass. With unit
    // inertia 0.1 on each axis, mass 5 and a tensor of (0, 2, 0), the result is (0.5, 2, 0.5).
    for (int axis = 0; axis < 3; ++axis)
      if (b.inertiaTensor_[axis] > 0) inertia[axis] = b.inertiaTensor_[axis];
    r.setMassProps(m, inertia);
    r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // setMassProps changes only the local inertia; this brings the world-space tensor in line with
  // it.
  r.updateInertiaTensor();
  // Bullet turns this acceleration into a force using the current mass, so it must follow
  // setMassProps.
  r.setGravity(b.useGravity_ && !b.isKinematic_ ? btVector3(0, -9.81f, 0) : btVector3(0, 0, 0));
  auto free = [&](RigidbodyConstraints f) { return hasFlag(b.constraints_, f) ? 0.f : 1.f; };
  btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                   free(RigidbodyConstraints::FreezePositionZ));
  btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                    free(RigidbodyConstraints::FreezeRotationZ));
  r.setLinearFactor(linear);
  r.setAngularFactor(angular);
  // The factors only scale later changes, so speed already present along a frozen axis would carry
  // on. With FreezePositionZ, (3, 1, 2) becomes (3, 1, 0).
  r.setLinearVelocity(r.getLinearVelocity() * linear);
  r.setAngularVelocity(r.getAngularVelocity() * angular);
  if (b.collisionDetection_ == CollisionDetectionMode::Continuous) {
    btVector3 lo, hi;
    slot.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    // Half the thinnest side of the bounds. A 1 x 2 x 0.4 body gives 0.2, so it is swept once it
    // moves more than 0.1 in a step, with a sphere of radius 0.16. The floor of 0.01 keeps the
    // threshold above 0, which switches sweeping off.
    btScalar smallest = std::max(std::min({e.x(), e.y(), e.z()}) * 0.5f, btScalar(0.01));
    r.setCcdMotionThreshold(smallest * 0.5f);
    r.setCcdSweptSphereRadius(smallest * 0.8f);
  } else {
    r.setCcdMotionThreshold(0);
  }
}

}  // namespace tf
