/*
 * Checks the meshes built in code: the named primitives and the shapes extruded from a 2D profile.
 * Both kinds go through expectOutwardWinding, which compares the order of each triangle's corners
 * with the normals stored on them. The primitive test runs once per row of a table of expected
 * bounds. The extrusion tests build their own profiles and look for single vertices by position,
 * then check normals, texture coordinates and the refusal of bad input.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/Primitives.h"
#include "platform/render/ProfileMesh.h"

namespace tf::test {
namespace {

// Every triangle winds counter-clockwise seen from where its normals point, so
// back-face culling never hides a front.
void expectOutwardWinding(const Mesh& mesh, const std::string& name) {
  // A failed ASSERT leaves this helper but not the test that called it; it stops the loop below
  // from reading past a last, incomplete triangle.
  ASSERT_EQ(mesh.indices.size() % 3, 0u) << name;
  int wrong = 0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices.at(mesh.indices[t]);
    const Vertex& b = mesh.vertices.at(mesh.indices[t + 1]);
    const Vertex& c = mesh.vertices.at(mesh.indices[t + 2]);
    // The cross product points to the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area.
    Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-6f) continue;  // the zero-area triangles at a sphere's poles
    // The three normals are summed because on a smooth surface they differ from corner to corner;
    // the face has to agree with their common direction.
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << name << ": triangles facing inwards";
}

struct PrimitiveCase {
  const char* name;
  Vec3 boundsMin, boundsMax;
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, HasItsSizeAndFacesOutwards) {
  const auto& c = GetParam();
  auto mesh = makePrimitive(c.name);
  ASSERT_TRUE(mesh);
  EXPECT_GT(mesh->triangleCount(), 0u);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh->boundsMin[axis], c.boundsMin[axis], 1e-3f) << c.name << " axis " << axis;
    EXPECT_NEAR(mesh->boundsMax[axis], c.boundsMax[axis], 1e-3f) << c.name << " axis " << axis;
  }
  for (auto& v : mesh->vertices) EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << c.name;
  expectOutwardWinding(*mesh, c.name);
  // One submesh has to span the whole index list, or part of the shape would be left out when
  // drawing by submesh.
  ASSERT_EQ(mesh->submeshes.size(), 1u);
  EXPECT_EQ(mesh->submeshes[0].indexCount, mesh->indices.size());
}

// The last argument names each test after its shape. GoogleTest wants such names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, Primitive,
                         ::testing::Values(PrimitiveCase{"Box", Vec3(-0.5f), Vec3(0.5f)},
                                           PrimitiveCase{"Sphere", Vec3(-0.5f), Vec3(0.5f)},
                                           PrimitiveCase{"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                           PrimitiveCase{"Torus", {-0.75f, -0.25f, -0.75f}, {0.75f, 0.25f, 0.75f}},
                                           PrimitiveCase{"Wedge", Vec3(-0.5f), Vec3(0.5f)},
                                           PrimitiveCase{"Plane", {-5, 0, -5}, {5, 0, 5}},
                                           PrimitiveCase{"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveNames, UnknownNameMakesNothing) {
  EXPECT_FALSE(makePrimitive("Cube"));
  EXPECT_FALSE(makePrimitive(""));
  for (auto& n : primitiveNames()) EXPECT_TRUE(makePrimitive(n)) << n;
}

TEST(ProfileExtrusion, RampBecomesASolidSlabAlongZ) {
  // A depth of 3 is centred on z = 0, hence -1.5 to 1.5. The profile is the top surface, so the
  // thickness of 0.5 goes below y = 0.
  auto mesh = extrudeProfile({{0, 0}, {4, 0}, {6, 2}}, 3, 0.5f);
  EXPECT_NEAR(mesh->boundsMin.z, -1.5f, 1e-5f);
  EXPECT_NEAR(mesh->boundsMax.z, 1.5f, 1e-5f);
  EXPECT_NEAR(mesh->boundsMax.y, 2, 1e-5f);
  EXPECT_NEAR(mesh->boundsMin.y, -0.5f, 0.05f) << "the slab hangs under the surface";
  EXPECT_NEAR(mesh->boundsMin.x, 0, 0.3f);
  expectOutwardWinding(*mesh, "ramp");
  // The riding surface faces up over the flat part and along the slope's normal on it.
  bool sawUp = false, sawSlope = false;
  for (auto& v : mesh->vertices) {
    // Exact comparison works because the top surface keeps the profile's own coordinates; a
    // rounded position would leave the flag false.
    if (v.position.y == 0 && v.position.x == 0 && v.normal.y > 0.99f) sawUp = true;
    // The last stretch runs from (4, 0) to (6, 2), direction (1, 1), so its upward normal is (-1,
    // 1) over the square root of 2.
    if (v.position.x == 6 && v.position.y == 2 && glm::dot(v.normal, glm::normalize(Vec3(-1, 1, 0))) > 0.99f)
      sawSlope = true;
  }
  EXPECT_TRUE(sawUp);
  EXPECT_TRUE(sawSlope);
}

TEST(ProfileExtrusion, TextureRunsInMetresAlongTheSurface) {
  auto mesh = extrudeProfile({{0, 0}, {3, 4}}, 2);  // a 5 m slope
  float maxU = 0, maxV = 0;
  for (auto& v : mesh->vertices) {
    maxU = std::max(maxU, v.uv.x);
    maxV = std::max(maxV, v.uv.y);
  }
  // U follows the length of the profile, sqrt(3 x 3 + 4 x 4) = 5, and v the depth of 2.
  EXPECT_FLOAT_EQ(maxU, 5);
  EXPECT_FLOAT_EQ(maxV, 2);
}

TEST(ProfileExtrusion, LoopKeepsFacingInwardsToTheRider) {
  std::vector<Vec2> loop;
  for (int i = 0; i <= 16; ++i) {
    // Seventeen points in steps of 22.5 degrees: i = 0 is the bottom (0, 0), i = 8 the top (0, 6),
    // and i = 16 comes back to the bottom to close the loop.
    float a = -1.5708f + 6.2832f * i / 16.f;
    loop.push_back({3 * std::cos(a), 3 + 3 * std::sin(a)});  // counter-clockwise from the bottom
  }
  auto mesh = extrudeProfile(loop, 2, 0.3f);
  expectOutwardWinding(*mesh, "loop");
  // At the top of the loop the riding surface faces down, towards the centre.
  int seen = 0;
  for (auto& v : mesh->vertices) {
    // A depth of 2 puts the edge at z = 1. The condition on normal.z leaves out the vertices of
    // the side wall there, which share the position but face along z.
    if (std::abs(v.position.x) < 1e-3f && std::abs(v.position.y - 6) < 1e-3f && v.position.z > 0.99f &&
        v.normal.z == 0) {
      EXPECT_LT(v.normal.y, -0.99f);
      ++seen;
    }
  }
  // Exactly one match also proves the search found the vertex; with none, the check inside the
  // loop would not have run.
  EXPECT_EQ(seen, 1);
}

TEST(ProfileExtrusion, RefusesWhatCannotBeAShape) {
  struct Case {
    std::vector<Vec2> points;
    float depth, thickness;
  };
  // In order: no points, a single point, two equal points that span no length, zero depth,
  // negative thickness, and a coordinate that is not a number.
  const Case cases[] = {
      {{}, 2, 0.5f},
      {{{1, 1}}, 2, 0.5f},
      {{{1, 1}, {1, 1}}, 2, 0.5f},
      {{{0, 0}, {1, 0}}, 0, 0.5f},
      {{{0, 0}, {1, 0}}, 2, -1},
      {{{0, 0}, {NAN, 0}}, 2, 0.5f},
  };
  for (auto& c : cases) EXPECT_THROW(extrudeProfile(c.points, c.depth, c.thickness), std::invalid_argument);
}

}  // namespace
}  // namespace tf::test
