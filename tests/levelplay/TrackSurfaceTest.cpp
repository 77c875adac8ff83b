// Track pieces collide with the shape their profile draws.
#include "levelplay/TrackSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct TrackSurfaceTest : LevelFixture {
  Object& piece(const std::vector<Vec2>& profile) {
    level = &rt.newScene("Track");
    level->beginBatch();
    Object& o = level->createObject("Track");
    o.setTag("Ground");
    auto* filter = o.addComponent<MeshFilter>();
    filter->profile = profile;
    filter->depth = 6;
    filter->thickness = 1;
    o.addComponent<MeshCollider>();
    o.addComponent<TrackSurface>();
    level->endBatch();
    return o;
  }
  // The ray starts at y = 20 and runs 60 units straight down, so it sees surfaces between y = 20
  // and y = -40. An empty result means it hit nothing, as at a point off the track.
  std::optional<float> heightAt(float x, float z = 0) {
    RaycastHit hit;
    if (!Physics::raycast(*level, Vec3(x, 20, z), Vec3(0, -1, 0), 60, hit)) return std::nullopt;
    return hit.point.y;
  }
};

TEST_F(TrackSurfaceTest, RaysMeetTheProfileAcrossTheTrackWidth) {
  piece({{-20, 0}, {0, 0}, {10, 0}, {20, 2.5f}, {30, 2.5f}, {40, 0}});
  rt.frame(kFrame);
  // Heights lie on the straight line between two profile points: x = 15 is halfway from (10, 0) to
  // (20, 2.5), so 1.25. A depth of 6 reaches 3 to either side, which keeps z = 2.5 on the piece.
  struct Case {
    float x, z, height;
  } cases[] = {{-10, 0, 0}, {0, 0, 0}, {5, 2.5f, 0}, {15, 0, 1.25f}, {25, -2.5f, 2.5f}, {35, 0, 1.25f}};
  for (const Case& c : cases) {
    auto y = heightAt(c.x, c.z);
    ASSERT_TRUE(y) << c.x;
    EXPECT_NEAR(*y, c.height, 0.02f) << c.x;
  }
  EXPECT_FALSE(heightAt(50));     // past its end
  EXPECT_FALSE(heightAt(0, 3.5f));  // beside it
}

}  // namespace
}  // namespace tf
