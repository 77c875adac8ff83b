// The level scenes as the content folder holds them.
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "tests/levelplay/LevelFixture.h"

namespace tf {
namespace {

struct LevelContentTest : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    installContent(rt, TF_CONTENT_DIR);
    if (auto* layers = rt.service<PhysicsLayers>())
      rt.service<ContentConfig>()->layerIndex = [layers](const std::string& n) { return layers->indexOf(n); };
  }
  void load(const std::string& name) {
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow(name, &error)) << error;
    rt.frame(kFrame);
    gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
  }
  // Height of the riding surface under x, from 20 m above and beside the bike.
  std::optional<float> groundAt(float x) {
    RaycastHit hit;
    if (!Physics::raycast(*rt.scene(), Vec3(x, 20, 2.5f), Vec3(0, -1, 0), 60, hit)) return std::nullopt;
    if (!hit.collider || !hit.collider->object().compareTag("Ground")) {
      ADD_FAILURE() << "at x = " << x << " the ray meets " << (hit.collider ? hit.collider->object().path() : "nothing");
      return std::nullopt;
    }
    return hit.point.y;
  }
};

TEST_F(LevelContentTest, TestTrackIsFlatThenRampLandingRunOutAndWall) {
  load("TestTrack");
  struct Case {
    float x, height;
  } cases[] = {{0, 0}, {75, 0}, {149, 0}, {158, 2.5f}, {167, 1.25f}, {200, 0}, {235, 0}, {236.5f, 4}};
  for (const Case& c : cases) {
    auto y = groundAt(c.x);
    ASSERT_TRUE(y) << c.x;
    EXPECT_NEAR(*y, c.height, 0.05f) << c.x;
  }
  ASSERT_TRUE(gm->Player);
  EXPECT_NEAR(gm->Player->transform().position().x, 0, 1e-4f);
  EXPECT_EQ(rt.scene()->findAll<Checkpoint>().size(), 1u);
  EXPECT_EQ(rt.scene()->findFirst<Checkpoint>()->object().transform().position(), gm->StartPoint->transform().position());
  EXPECT_EQ(rt.scene()->findWithTag("Finish"), nullptr);
}

}  // namespace
}  // namespace tf
