/*
 * Turns a collider's description into a Bullet shape stored in its ColliderSlot. buildShape first
 * clears the slot's previous shape, then builds the requested kind with the object's scale baked
 * into its dimensions or points. A request it rejects leaves the slot without a shape and, if the
 * caller passed an error string, a reason in it. Static meshes also need vertex, index and edge
 * data that the slot must keep alive as long as the shape.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace tf {

namespace {
// Bullet keeps box and cylinder margins inside the shape; small parts get a margin
// in proportion so their corners stay sharp enough.
constexpr btScalar kDefaultMargin = 0.04f;
constexpr btScalar kHullMargin = 0.01f;  // added outside the hull's points
constexpr btScalar kMinExtent = 1e-4f;   // m

btVector3 clampExtents(btVector3 h) {
  // Negative extents become positive and flat ones get a minimal thickness: (-0.5, 0, 1) becomes
  // (0.5, 0.0001, 1).
  for (int i = 0; i < 3; ++i) h[i] = std::max(std::abs(h[i]), kMinExtent);
  return h;
}

int axisOf(int direction) { return std::clamp(direction, 0, 2); }

std::unique_ptr<btCollisionShape> hullOf(const std::vector<Vec3>& points, const Vec3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update for each point; the single recalcLocalAabb after the
  // loop covers them all.
  for (const Vec3& p : points) hull->addPoint(toBt(p * scale), false);
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}
}  // namespace

void buildShape(const ColliderShape& wanted, const Vec3& rawScale, bool onBody, ColliderSlot& out, std::string* error) {
  Vec3 scale = glm::abs(rawScale);
  float largest = std::max({scale.x, scale.y, scale.z});
  // The shape goes first because a mesh shape holds raw pointers to the edge map and the vertex
  // array.
  out.shape.reset();
  out.edges.reset();
  out.mesh.reset();
  switch (wanted.kind) {
    case ColliderShape::Kind::None:
      if (error) *error = "no shape to build";
      return;
    case ColliderShape::Kind::Box: {
      btVector3 h = clampExtents(toBt(wanted.size * scale * 0.5f));
      auto box = std::make_unique<btBoxShape>(h);
      // Half extents of (0.05, 0.5, 1) get a margin of 0.01, a fifth of the thinnest, instead of
      // the default 0.04.
      box->setMargin(std::min(kDefaultMargin, 0.2f * h[h.minAxis()]));
      // Face clipping instead of GJK alone: small boxes on long track triangles
      // otherwise sink through them.
      box->initializePolyhedralFeatures();
      out.shape = std::move(box);
      return;
    }
    case ColliderShape::Kind::Sphere:
      // A sphere cannot stretch, so the largest axis decides: radius 0.5 under scale (1, 2, 1)
      // becomes 1.
      out.shape = std::make_unique<btSphereShape>(std::max(std::abs(wanted.radius) * largest, kMinExtent));
      return;
    case ColliderShape::Kind::Capsule:
    case ColliderShape::Kind::Cylinder: {
      int a = axisOf(wanted.direction);
      // The two axes other than a span the round section; for a = 1 they are z and x. The larger
      // scale wins, keeping the section circular.
      float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
      float r = std::max(std::abs(wanted.radius) * across, kMinExtent);
      float h = std::max(std::abs(wanted.height) * scale[a], kMinExtent);
      if (wanted.kind == ColliderShape::Kind::Capsule) {
        // Height 2 with radius 0.5 leaves a straight part of 1. Height 0.8 would give -0.2, so it
        // is held at 0 and the capsule becomes a sphere of radius 0.5.
        float straight = std::max(h - 2 * r, 0.f);  // the caps are part of the height
        if (a == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, straight);
        else if (a == 1) out.shape = std::make_unique<btCapsuleShape>(r, straight);
        else out.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
        return;
      }
      btVector3 half(r, r, r);
      // Bullet takes half the height along the cylinder's axis, while the other two entries stay
      // the radius.
      half[a] = h * 0.5f;
      std::unique_ptr<btCylinderShape> cyl;
      if (a == 0) cyl = std::make_unique<btCylinderShapeX>(half);
      else if (a == 1) cyl = std::make_unique<btCylinderShape>(half);
      else cyl = std::make_unique<btCylinderShapeZ>(half);
      cyl->setMargin(std::min(kDefaultMargin, 0.2f * std::min(r, h * 0.5f)));
      out.shape = std::move(cyl);
      return;
    }
    case ColliderShape::Kind::ConvexHull:
      if (!wanted.points || wanted.points->empty()) {
        if (error) *error = "a convex hull needs at least one point";
        return;
      }
      out.shape = hullOf(*wanted.points, scale);
      return;
    case ColliderShape::Kind::Mesh: {
      if (!wanted.points || !wanted.triangles || wanted.triangles->empty()) {
        if (error) *error = "a mesh needs vertices and triangles";
        return;
      }
      if (onBody) {
        // Moving triangle soups collide badly; a body carries the mesh's hull instead.
        out.shape = hullOf(*wanted.points, scale);
        return;
      }
      out.meshVertices.clear();
      for (const Vec3& v : *wanted.points) {
        // The signed scale is used here, so a negative axis mirrors the mesh, whereas the other
        // shapes take only the magnitude.
        Vec3 s = v * rawScale;
        out.meshVertices.insert(out.meshVertices.end(), {s.x, s.y, s.z});
      }
      out.meshIndices = *wanted.triangles;
      // Bullet stores pointers into these two vectors rather than copies, so they must not be
      // resized or freed while the shape is in use.
      auto array = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(out.meshIndices.size() / 3), out.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(wanted.points->size()), out.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
      auto mesh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
      out.edges = std::make_unique<btTriangleInfoMap>();
      // This fills the edge map and attaches it to the mesh shape, recording how neighbouring
      // triangles meet so that contacts on shared inner edges can be corrected.
      btGenerateInternalEdgeInfo(mesh.get(), out.edges.get());
      out.shape = std::move(mesh);
      out.mesh = std::move(array);
      return;
    }
  }
}

}  // namespace tf
