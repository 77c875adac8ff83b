/*
 * Runs the runtime with the headless renderer, so the parts that need no picture can be checked:
 * renderer bookkeeping, component fields, particle simulation, the list of drawn renderers,
 * material copies and track meshes. Most tests add a component to the fixture's scene, step frames
 * by hand with a fixed time step and then read the component's state. Frame counts therefore stand
 * for exact times: 60 frames of 1/60 s are one second.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshFilter.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextMesh.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class HeadlessRender : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Headless, 800, 600, 1); }

  // With no spread the particles rise straight up, and 30 a second living for one second settle at
  // 30 alive.
  ParticleSystem& addParticles() {
    Object& o = scene_->createObject("Sparks");
    auto* ps = o.addComponent<ParticleSystem>();
    ps->rate = 30;
    ps->lifetime = 1;
    ps->speed = 2;
    ps->spread = 0;
    return *ps;
  }
};

TEST_F(HeadlessRender, NullRendererCountsFramesAndDrawsNothing) {
  ASSERT_NE(renderer_, nullptr);
  EXPECT_EQ(renderer_->mode(), DisplayMode::Headless);
  EXPECT_EQ(renderer_->windowHandle(), nullptr);
  EXPECT_EQ(renderer_->glContext(), nullptr);
  bool overlayRan = false;
  renderer_->addOverlay([&](int, int) { overlayRan = true; });
  drawFrame(3);
  EXPECT_EQ(renderer_->framesDrawn(), 3);
  // Frames are counted even though overlays are not called, so the frame count alone does not
  // prove that anything was painted.
  EXPECT_FALSE(overlayRan);
  EXPECT_TRUE(renderer_->lastFrame().empty());
  std::string error;
  EXPECT_FALSE(renderer_->saveScreenshot((root_ / "shot.png").string(), &error));
  EXPECT_NE(error.find("headless"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(root_ / "shot.png"));
  EXPECT_EQ(renderer_->drawableSize().width, 800);
}

TEST_F(HeadlessRender, QualityIsKeptAndClamped) {
  struct Case {
    int asked, kept;
  };
  // Levels run from 0 to 2. From the second case on, each kept value differs from the one before,
  // so a call that did nothing would fail.
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{1, 1}, Case{-3, 0}, Case{9, 2}}) {
    renderer_->setQuality(c.asked);
    EXPECT_EQ(renderer_->quality(), c.kept) << c.asked;
  }
}

TEST_F(HeadlessRender, ComponentsAreSetFromContentByTheirFieldNames) {
  struct Case {
    const char* type;
    const char* field;
    Json value;
  };
  const Case cases[] = {
      {"Camera", "fieldOfView", 35.0},
      {"Camera", "clearFlags", "SolidColor"},
      {"Light", "lightType", "Point"},
      {"Light", "range", 12.5},
      {"MeshRenderer", "mesh", "Capsule"},
      {"MeshFilter", "profile", Json::array({Json::array({0, 0}), Json::array({4, 1})})},
      {"ParticleSystem", "endColor", "#ff000000"},
      {"TextMesh", "alignment", "Right"},
      {"RenderSettings", "fogMode", "Exponential"},
  };
  // Gives the field codec what it needs to resolve references: assets come from the runtime, and
  // object references come back empty because no case here holds one.
  class Reader : public FieldReader {
   public:
    explicit Reader(Runtime& rt) : rt_(rt) {}
    ObjectRef object(const Json&) override { return {}; }
    std::shared_ptr<void> asset(std::type_index t, const std::string& p) override { return rt_.assets().load(t, p); }
    std::string typeName(std::type_index t) const override { return rt_.assets().typeName(t); }
    Runtime& rt_;
  } reader(*rt_);
  for (auto& c : cases) {
    const ClassInfo* info = rt_->types().find(c.type);
    ASSERT_NE(info, nullptr) << c.type;
    const FieldInfo* field = info->field(c.field);
    ASSERT_NE(field, nullptr) << c.type << "." << c.field;
    // The component is made from its type alone and belongs to no object, so only the field's read
    // and write are exercised.
    auto component = rt_->types().create(c.type);
    field->read(component.get(), c.value, reader);
    Json back = field->write(component.get());
    // Colours are read from hex but written as four numbers: #ff000000 is red 1 with alpha 0. The
    // string check must come first, because taking a number or array as a string throws.
    if (c.value.is_string() && c.value.get<std::string>()[0] == '#')
      EXPECT_EQ(back, Json::array({1.0, 0.0, 0.0, 0.0})) << c.type << "." << c.field;
    else
      EXPECT_EQ(back, c.value) << c.type << "." << c.field;
  }
}

TEST_F(HeadlessRender, ParticlesFollowRateAndLifetime) {
  ParticleSystem& ps = addParticles();
  EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
  for (int i = 0; i < 30; ++i) rt_->frame(1.f / 60.f);  // 0.5 s
  EXPECT_NEAR(ps.aliveCount(), 15, 1);
  for (int i = 0; i < 90; ++i) rt_->frame(1.f / 60.f);  // 2 s in all: lives of 1 s reach a steady 30
  EXPECT_NEAR(ps.aliveCount(), 30, 1);
  for (auto& p : ps.particles()) {
    EXPECT_LE(p.age, 1.f);
    // Straight up at 2 m/s, so the height tells the age.
    EXPECT_NEAR(p.position.y, 2 * p.age, 0.05f);
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
  }
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  for (int i = 0; i < 30; ++i) rt_->frame(1.f / 60.f);
  EXPECT_GT(ps.aliveCount(), 0) << "those alive finish their lives";
  // 30 + 40 frames is about 1.17 s after stopping, longer than the one second that the youngest
  // particle can live.
  for (int i = 0; i < 40; ++i) rt_->frame(1.f / 60.f);
  EXPECT_EQ(ps.aliveCount(), 0);
}

TEST_F(HeadlessRender, ParticleSizeAndColourChangeOverLife) {
  ParticleSystem& ps = addParticles();
  // Stopped, so the rate adds nothing and the one emitted particle is alone.
  ps.Stop();
  ps.startSize = 1;
  ps.endSize = 3;
  ps.startColor = {1, 0, 0, 1};
  ps.endColor = {0, 0, 1, 0};
  ps.emit(1);
  // A frame of zero length brings the particle into being without ageing it, so the 30 frames that
  // follow make its age 0.5 s, half its life. Size is then 1 + (3 - 1) * 0.5 = 2, and red, blue
  // and alpha are all halfway.
  rt_->frame(0);
  ASSERT_EQ(ps.aliveCount(), 1);
  for (int i = 0; i < 30; ++i) rt_->frame(1.f / 60.f);
  const auto& p = ps.particles().front();
  EXPECT_NEAR(p.size, 2, 0.05f);
  EXPECT_NEAR(p.color.r, 0.5f, 0.03f);
  EXPECT_NEAR(p.color.b, 0.5f, 0.03f);
  EXPECT_NEAR(p.color.a, 0.5f, 0.03f);
}

TEST_F(HeadlessRender, ParticlesRunInScaledTimeAndNeverExceedTheirLimit) {
  ParticleSystem& ps = addParticles();
  ps.maxParticles = 10;
  // 1000 a second is about 17 in one frame, already over the limit of 10.
  ps.rate = 1000;
  rt_->frame(1.f / 60.f);
  rt_->frame(1.f / 60.f);
  EXPECT_EQ(ps.aliveCount(), 10);
  ps.Clear();
  ps.maxParticles = 1000;
  ps.rate = 60;
  rt_->time().timeScale = 0.1f;
  for (int i = 0; i < 60; ++i) rt_->frame(1.f / 60.f);  // 1 s of play is 0.1 s of game
  // 60 a second over 0.1 s of scaled time gives 6; unscaled time would give 60.
  EXPECT_NEAR(ps.aliveCount(), 6, 1);
}

TEST_F(HeadlessRender, ParticlesAreTheSameOnEveryRunWithOneSeed) {
  auto run = [](uint64_t seed) {
    // Each run has a runtime of its own, so no random state carries over and the seed is all that
    // differs.
    Runtime rt(seed);
    rt.log().setEcho(false);
    installRender(rt, DisplayOptions{});
    Scene& s = rt.newScene();
    auto* ps = s.createObject("Smoke").addComponent<ParticleSystem>();
    // Spread gives the random numbers something to act on, so that different seeds lead to
    // different positions.
    ps->spread = 40;
    for (int i = 0; i < 30; ++i) rt.frame(1.f / 60.f);
    std::vector<Vec3> out;
    for (auto& p : ps->particles()) out.push_back(p.position);
    return out;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST_F(HeadlessRender, OnlyActiveEnabledComponentsAreDrawn) {
  MeshRenderer& box = addShape("Box", {0, 0, 0}, {1, 1, 1, 1});
  auto& world = scene_->extension<RenderWorld>();
  ASSERT_EQ(world.renderers.size(), 1u);
  box.setEnabled(false);
  EXPECT_TRUE(world.renderers.empty());
  box.setEnabled(true);
  box.object().setActive(false);
  EXPECT_TRUE(world.renderers.empty());
  box.object().setActive(true);
  EXPECT_EQ(world.renderers.size(), 1u);
  scene_->destroy(box.object());
  // The list is read after a frame, so the test does not depend on destruction taking effect at
  // once.
  rt_->frame(1.f / 60.f);
  EXPECT_TRUE(world.renderers.empty());
}

TEST_F(HeadlessRender, MaterialCopyIsMadeOnceAndDroppedWhenTheSharedOneIsReplaced) {
  MeshRenderer& a = addShape("Box", {0, 0, 0}, {1, 1, 1, 1});
  Asset<Material> shared = a.sharedMaterial();
  // The first call makes the renderer's own copy, which is then what gets drawn. Writing to it
  // leaves the shared material white.
  Material& copy = a.material();
  EXPECT_EQ(&a.material(), &copy) << "the same copy every time";
  EXPECT_NE(&copy, shared.get());
  EXPECT_EQ(a.drawMaterial(0), &copy);
  copy.color = {0, 0, 0, 1};
  EXPECT_EQ(shared->color, (Color{1, 1, 1, 1}));

  auto other = std::make_shared<Material>();
  // From here on the renderer draws the new material, and the reference to the old copy should no
  // longer be used.
  a.setSharedMaterial(Asset<Material>(other, ""));
  EXPECT_EQ(a.drawMaterial(0), other.get());

  MeshRenderer& bare = addShape("Sphere", {0, 0, 0}, {1, 1, 1, 1});
  bare.materials.clear();
  EXPECT_EQ(bare.drawMaterial(0), nullptr);
  bare.material(1).color = {1, 0, 0, 1};  // slots up to 1 appear
  EXPECT_EQ(bare.materials.size(), 2u);
  EXPECT_EQ(bare.drawMaterial(1)->color, (Color{1, 0, 0, 1}));
}

TEST_F(HeadlessRender, BrokenTrackProfileIsLoggedOnceAndDrawsNothing) {
  Object& track = scene_->createObject("Track");
  auto* filter = track.addComponent<MeshFilter>();
  filter->profile = {{1, 1}};
  // Asked twice on purpose: the second failure must not add another log line.
  EXPECT_FALSE(filter->currentMesh());
  EXPECT_FALSE(filter->currentMesh());
  int logged = 0;
  for (auto& line : rt_->log().lines())
    logged += line.find("/Track") != std::string::npos && line.find("two distinct") != std::string::npos;
  EXPECT_EQ(logged, 1);
  // A second, different point is enough for a track.
  filter->profile.push_back({3, 1});
  ASSERT_TRUE(filter->currentMesh());
  auto first = filter->currentMesh();
  EXPECT_EQ(filter->currentMesh(), first) << "rebuilt only when the profile changes";
  // Depth counts as a change too. The mesh is centred on z, so a depth of 8 reaches from -4 to 4.
  filter->depth = 8;
  EXPECT_NE(filter->currentMesh(), first);
  EXPECT_NEAR(filter->currentMesh()->boundsMax.z, 4, 1e-5f);
}

}  // namespace
}  // namespace tf::test
