#pragma once
// Private to platform/physics: the Bullet world of one scene. Game code never
// includes this header; the components reach it through their slots.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsPools.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/StepProfile.h"

namespace tf {

class RigidBody;
class Joint;
class PhysicsLayers;
struct BodySlot;

// What a Bullet collision object stands for; kept in its user index.
enum class ObjectRole : int { Body = 1, Collider = 2 };

// A collider in the world: a child of its body's compound shape, a trigger object
// following its body, or a static object of its own.
struct ColliderSlot {
  Collider* collider = nullptr;
  uint32_t serial = 0;  // world-local order: sorting by it keeps runs repeatable
  bool placed = false;
  BodySlot* body = nullptr;
  int childIndex = -1;  // in body->compound when a solid on a body
  btTransform local;    // body-relative (on a body) or transform-relative (static)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::vector<int> meshIndices;
  std::vector<btScalar> meshVertices;
  // A static mesh's edges between neighbouring triangles: a contact at one is given the
  // surface's normal, so a wheel rolling over a joint in a flat or a smooth ramp is not
  // knocked by the edge as if it stood up out of the track.
  std::unique_ptr<btTriangleInfoMap> edges;
  std::unique_ptr<btCollisionObject> object;  // static or trigger
  // Static: the local poses of the object and its ancestors when last synced, so an
  // unmoved collider is recognised without computing its world pose.
  struct Link {
    const Transform* transform = nullptr;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
  };
  static constexpr int kChain = 6;  // deeper hierarchies are always recomputed
  Link chain[kChain];
  int chainLength = 0;
  int filterLayer = -1;  // the layer and matrix version its filter bits were made from
  uint32_t filterVersion = 0;
  int ignoreCount = 0;
  bool reportedBadShape = false;
};

struct BodySlot {
  RigidBody* body = nullptr;
  uint32_t serial = 0;
  int depth = 0;  // ancestors in the hierarchy: parents write their pose back first
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  std::vector<ColliderSlot*> solids;  // in compound child order
  // One solid at the body's origin is used as the body's own shape: cheaper, and
  // Bullet's continuous detection works only on convex shapes, not compounds.
  bool direct = false;
  std::vector<ColliderSlot*> triggers;
  btVector3 unitInertia{0.1f, 0.1f, 0.1f};  // kg*m^2 per kg of mass
  bool shapeDirty = true;
  bool reportedMass = false;
  Vec3 lastPosition{0, 0, 0};  // the transform pose after the last sync or write-back
  Quat lastRotation{1, 0, 0, 0};
};

struct JointSlot {
  Joint* joint = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  BodySlot* own = nullptr;
  BodySlot* connected = nullptr;
  bool reportedNoBody = false;
};

class PhysicsWorld : public SceneExtension {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Scene& scene() const { return scene_; }
  PhysicsLayers& layers() const { return *layers_; }
  btDiscreteDynamicsWorld& bullet() { return *world_; }

  // Component lifecycle (onEnable / onDisable and setting changes).
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(RigidBody& b);
  void removeBody(RigidBody& b);
  void bodyShapeChanged(RigidBody& b);
  void applyBodySettings(BodySlot& slot);
  void addJoint(Joint& j);
  void removeJoint(Joint& j);
  void rebuildJoint(Joint& j);
  void applyJointSettings(JointSlot& slot);
  void setIgnored(Collider& a, Collider& b, bool ignore);

  // One fixed step of dt seconds, then the trigger callbacks.
  void step(float dt);
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask, RaycastHit& hit);
  const StepProfile& profile() const { return profile_; }
  // The sizes Bullet's pools were made with.
  PhysicsPools pooled() const;
  // The scene is going away: no more callbacks into its components.
  void close() { closing_ = true; }

  // Used by the contact filter (ContactFilter.cpp).
  bool objectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  void filterContacts();
  ColliderSlot* colliderAt(const btCollisionObject& object, int childIndex) const;

 private:
  void flushStructure();
  void place(ColliderSlot& slot);
  void unplace(ColliderSlot& slot);
  void replaceMisplaced();
  BodySlot* nearestBody(const Collider& c) const;
  void rebuildShape(BodySlot& body);
  void syncFromTransforms(float dt);
  void refreshFilterBits();
  static bool chainMoved(const ColliderSlot& slot);
  static void recordChain(ColliderSlot& slot);
  void afterStep(float dt);
  void buildJoints();
  void buildJoint(JointSlot& slot);
  void dropJoint(JointSlot& slot);
  bool collidersMayTouch(const ColliderSlot& a, const ColliderSlot& b) const;
  bool ignored(const ColliderSlot& a, const ColliderSlot& b) const;

  // Trigger overlaps (TriggerEvents.cpp).
  struct Overlap {
    uint32_t lo = 0, hi = 0;  // serials, lo < hi
    ColliderSlot* a = nullptr;
    ColliderSlot* b = nullptr;
    bool operator<(const Overlap& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool operator==(const Overlap& o) const { return lo == o.lo && hi == o.hi; }
  };
  enum class TriggerPhase { Enter, Stay, Exit };
  struct TriggerEvent {
    TriggerPhase phase;
    uint32_t lo, hi;
    Ref<Collider> a, b;
  };
  void collectOverlaps();
  void dispatchTriggers();
  void endOverlaps(ColliderSlot& slot);
  bool overlapping(uint32_t lo, uint32_t hi) const;
  // For enter and stay, lo/hi name the overlap: delivery stops once a handler ends it.
  void notify(TriggerPhase phase, const Ref<Collider>& self, const Ref<Collider>& other, uint32_t lo = 0,
              uint32_t hi = 0);

  Scene& scene_;
  PhysicsLayers* layers_ = nullptr;
  std::unique_ptr<PhysicsLayers> ownLayers_;  // only when the runtime has none
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<BodySlot>> bodies_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<JointSlot>> joints_;
  std::vector<BodySlot*> writeOrder_;
  std::unordered_set<uint64_t> ignoredPairs_;
  uint32_t nextSerial_ = 1;
  bool structureDirty_ = false;
  bool jointsDirty_ = false;
  bool aabbsStale_ = false;
  bool closing_ = false;

  StepProfile profile_;
  std::vector<Overlap> overlaps_;  // sorted, as of the last step
  std::vector<Overlap> fresh_;
  std::vector<TriggerEvent> events_;
  std::vector<std::vector<Ref<Component>>> recipients_;  // one list per nesting depth
  int notifyDepth_ = 0;
};

// Conversions between the runtime's math and Bullet's.
inline btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vec3 toVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
// A transform's world pose (its scale is baked into the shapes instead).
inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

// Builds the Bullet shape of a collider (ShapeBuilder.cpp). Empty shape with *error
// set when the description cannot be built.
void buildShape(const ColliderShape& wanted, const Vec3& scale, bool onBody, ColliderSlot& out, std::string* error);

}  // namespace tf
