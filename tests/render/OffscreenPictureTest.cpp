/*
 * Draws small scenes on an Offscreen display and judges them by a few pixels of the 160 x 120
 * picture. A typical test places a camera, lights and shapes through the fixture, draws, then
 * changes one thing and draws again, so that the first frame serves as the measure for the second.
 * Where a colour can be worked out, as for fog and blending, the tests switch lighting off and
 * compare with the computed value. Sampled positions follow from the camera's distance and its
 * 60-degree view, so moving a camera or a shape means working out the pixels again.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "tests/render/DemoScene.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class OffscreenPicture : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Offscreen); }
};

TEST_F(OffscreenPicture, LitRedBoxInFrontOfTheSky) {
  addCamera({0, 0.5f, 4}, {0, 0, 0});
  Light& sun = addSun();
  addShape("Box", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1});
  Image frame = drawFrame();
  // The same scene without the sun gives the base value; the difference between the two frames is
  // the sun's share alone.
  sun.setEnabled(false);
  Color unlit = drawFrame().pixel(80, 60);
  EXPECT_GT(frame.pixel(80, 60).r, unlit.r + 0.15f) << "the sun lights the face turned to it";
  ASSERT_EQ(frame.width, 160);
  ASSERT_EQ(frame.height, 120);
  Color centre = frame.pixel(80, 60);
  EXPECT_GT(centre.r, 0.25f);
  EXPECT_GT(centre.r, centre.g * 2);
  EXPECT_GT(centre.r, centre.b * 2);
  // Row 0 is the top of the picture, so this pixel shows sky above the box.
  Color top = frame.pixel(80, 2);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(top.b, 0.4f);
}

TEST_F(OffscreenPicture, NearThingsHideFarThingsWhateverOrderTheyAreDrawnIn) {
  addCamera({0, 0, 5});  // sky clear, as in a level
  addSun();
  addShape("Box", {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});              // near and red, drawn first
  addShape("Box", {0, 0, -20}, {0.1f, 0.1f, 0.9f, 1}, Vec3(12));  // far, big and blue, drawn after
  // The blue box's front is 19 m away and the red one's 4.5 m. Blue is drawn last, so without a
  // depth test it would cover the centre.
  Color centre = around(drawFrame(), 80, 60);
  EXPECT_GT(centre.r, centre.b * 2);
}

TEST_F(OffscreenPicture, LongThingWhoseMiddleIsBehindTheCameraStillShows) {
  addCamera({0, 0, 0}, {0, 0, -1});
  addSun();
  // 40 m long, centred 15 m behind the camera: its front end is 5 m ahead.
  addShape("Box", {0, -1, 15}, {0.9f, 0.1f, 0.1f, 1}, {3, 1, 40});
  // Row 110 is 50 pixels under the centre. The box's top lies 0.5 m below the eye, so this pixel
  // meets it about 1 m ahead, well within the 5 m in front of the camera.
  Color below = around(drawFrame(), 80, 110);
  EXPECT_GT(below.r, below.b * 2) << "a view test on the middle alone would drop it";
}

TEST_F(OffscreenPicture, MirroredPlaneStillShowsItsFront) {
  Object& cam = addCamera({0, 5, 0});
  // The view runs straight down, parallel to +Y, so Y cannot serve as the up direction; -Z is
  // passed instead and ends up at the top of the picture.
  cam.transform().lookAt({0, 0, 0}, {0, 0, -1});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  // On black, a plane that was culled would leave the centre with no red at all, which fails the
  // check at the end.
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  addSun();
  // A plane has one side; mirrored, its triangles wind the other way round.
  addShape("Plane", {0, 0, 0}, {0.8f, 0.1f, 0.1f, 1}, {-1, 1, 1});
  Color centre = drawFrame().pixel(80, 60);
  EXPECT_GT(centre.r, 0.25f) << "culled as if it were seen from below";
}

TEST_F(OffscreenPicture, ChangingOneRenderersMaterialChangesOnlyThatRenderer) {
  addCamera({0, 0, 6}, {0, 0, 0});
  addSun({-30, 0, 0});
  auto shared = std::make_shared<Material>();
  shared->color = {0.8f, 0.8f, 0.8f, 1};
  Asset<Material> grey(shared, "materials/Grey.json");
  MeshRenderer& left = addShape("Box", {-1.2f, 0, 0}, {1, 1, 1, 1});
  MeshRenderer& right = addShape("Box", {1.2f, 0, 0}, {1, 1, 1, 1});
  // Both renderers start on the same Material object, so a change written into it would show on
  // both boxes.
  left.setSharedMaterial(grey);
  right.setSharedMaterial(grey);
  Image before = drawFrame();

  // material() gives this renderer a material of its own, and the colour is written there. The
  // checks below confirm that `shared` keeps its grey and that the right box still draws with it.
  left.material().color = {0.1f, 0.2f, 0.9f, 1};
  Image after = drawFrame();

  // At 6 m with a 60-degree view, 1.2 m is 21 pixels from the centre.
  Color leftBefore = around(before, 59, 60), leftAfter = around(after, 59, 60);
  Color rightBefore = around(before, 101, 60), rightAfter = around(after, 101, 60);
  EXPECT_GT(leftAfter.b, leftAfter.r * 2) << "the changed box turned blue";
  EXPECT_LT(leftBefore.b, leftBefore.r * 1.2f) << "it was grey before";
  // The right box may differ by one step of 255 through rounding, but no more.
  EXPECT_NEAR(rightAfter.r, rightBefore.r, 1.5f / 255);
  EXPECT_NEAR(rightAfter.b, rightBefore.b, 1.5f / 255);
  EXPECT_EQ(shared->color, (Color{0.8f, 0.8f, 0.8f, 1})) << "the shared asset is untouched";
  EXPECT_EQ(right.drawMaterial(0), shared.get());
}

TEST_F(OffscreenPicture, PointLightBrightensWhatIsNearAndNotWhatIsBeyondItsRange) {
  addCamera({0, 6, 7}, {0, 0, 0});
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  // Fog would tint the plane by distance, so it is off and the lamp is the only thing that differs
  // between the frames.
  settings->fogMode = FogMode::Off;
  addShape("Plane", {0, 0, 0}, {0.7f, 0.7f, 0.7f, 1});
  Image dark = drawFrame();

  Object& lamp = scene_->createObject("Lamp");
  lamp.transform().setPosition({-2.5f, 0.5f, 0});
  auto* light = lamp.addComponent<Light>();
  light->type = LightType::Point;
  light->color = {1, 0.5f, 0.2f, 1};
  light->intensity = 3;
  // The ground under the lamp is 0.5 m from it. The far point is 5 m further along x, beyond the
  // range of 2, where the light must add nothing.
  light->range = 2;
  Image lit = drawFrame();

  // The lamp sits over the left of the picture; the right half is 5 m away.
  Vec3 nearPoint(-2.5f, 0, 0), farPoint(2.5f, 0, 0);
  // The aspect ratio must be that of the 160 x 120 picture, or the points would land on the wrong
  // columns.
  Mat4 viewProj = scene_->find("Main Camera")->getComponent<Camera>()->projectionMatrix(160.f / 120.f) *
                  scene_->find("Main Camera")->getComponent<Camera>()->viewMatrix();
  auto toPixel = [&](Vec3 p) {
    Vec4 c = viewProj * Vec4(p, 1);
    // Dividing by w gives -1 to 1 on both axes. That is stretched to the picture's size, with y
    // turned over because rows run downwards: (0, 0) becomes pixel (80, 60).
    return glm::ivec2(static_cast<int>((c.x / c.w * 0.5f + 0.5f) * 160),
                      static_cast<int>((0.5f - c.y / c.w * 0.5f) * 120));
  };
  glm::ivec2 n = toPixel(nearPoint), f = toPixel(farPoint);
  EXPECT_GT(brightness(around(lit, n.x, n.y)), brightness(around(dark, n.x, n.y)) + 0.3f);
  EXPECT_GT(around(lit, n.x, n.y).r, around(lit, n.x, n.y).b) << "it shines in its own colour";
  // The far point may move by three steps of 255 at most, which leaves room for rounding but not
  // for light.
  EXPECT_NEAR(brightness(around(lit, f.x, f.y)), brightness(around(dark, f.x, f.y)), 3.f / 255);

  light->setEnabled(false);
  Image off = drawFrame();
  EXPECT_NEAR(brightness(around(off, n.x, n.y)), brightness(around(dark, n.x, n.y)), 3.f / 255) << "switched off";
}

TEST_F(OffscreenPicture, SunCastsAShadowBesideABox) {
  Object& camera = addCamera({0, 8, 0});
  // Again -Z is passed as up, since the view runs along Y; it also fixes which side of the box the
  // shadow takes in the picture.
  camera.transform().lookAt({0, 0, 0}, {0, 0, -1});
  addSun({-35, 0, 0});  // low, shining towards -Z: the shadow reaches 1.4 m past the box
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  addShape("Plane", {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
  addShape("Box", {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f, 1});
  Image frame = drawFrame();
  // Looking straight down with -Z up in the picture (13 pixels a metre on the
  // ground): the shadow lies above the box, open ground below it.
  Color shadowed = around(frame, 80, 44), open = around(frame, 80, 100);
  // Row 44 is 16 pixels above the centre, 16 / 13 = 1.2 m towards -Z, inside the shadow that runs
  // from 0.5 to 1.9 m. Row 100 is 3.1 m the other way, in the sun.
  EXPECT_LT(brightness(shadowed), brightness(open) * 0.8f);
}

TEST_F(OffscreenPicture, TowerOutOfViewStillCastsItsShadowIntoIt) {
  Object& camera = addCamera({0, 8, 0});
  camera.transform().lookAt({0, 0, 0}, {0, 0, -1});
  addSun({-30, 180, 0});  // low from behind the tower, towards +Z: a 10 m shadow
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  addShape("Plane", {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
  // From 8 m up the picture ends 4.6 m from its centre on the ground, while the tower's near face
  // is at z = -9.5. If shadow casters were picked by the camera's view, the tower would be dropped
  // and its shadow with it.
  addShape("Box", {0, 3, -10}, {0.8f, 0.8f, 0.8f, 1}, {2, 6, 1});  // well beyond the top edge of the picture
  Image frame = drawFrame(2);  // a second frame, after the camera's own view test has run once
  // The shadow reaches from z = -9.5 to about z = 0.9 m; the picture's middle is z = 0.
  EXPECT_LT(brightness(around(frame, 80, 60)), brightness(around(frame, 80, 105)) * 0.8f);
}

TEST_F(OffscreenPicture, SolidColourCameraAndADepthOnlyCameraDrawnOverIt) {
  Object& back = addCamera({0, 0, 5});
  auto* backCam = back.getComponent<Camera>();
  backCam->clearFlags = CameraClear::SolidColor;
  backCam->backgroundColor = {0, 1, 0, 1};
  Object& front = scene_->createObject("Inset Camera");
  front.transform().setPosition({0, 0, 5});
  auto* inset = front.addComponent<Camera>();
  // Cameras draw in order of rising depth, so this one comes after the full-screen camera and its
  // clear stays on top.
  inset->depth = 1;
  inset->clearFlags = CameraClear::SolidColor;
  inset->backgroundColor = {1, 0, 1, 1};
  // The rectangle is measured from the bottom left, in parts of the window: columns 80 to 160 and,
  // counted from the top, rows 0 to 60. Pixel (140, 20) is inside it and (20, 100) outside.
  inset->viewportRect = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter
  Image frame = drawFrame();
  EXPECT_EQ(frame.pixel(20, 100), (Color{0, 1, 0, 1}));
  EXPECT_EQ(frame.pixel(140, 20), (Color{1, 0, 1, 1}));

  // The full-screen camera's clear now comes second and wipes the inset's corner.
  inset->depth = -1;  // now drawn first, and the full-screen camera covers it
  frame = drawFrame();
  EXPECT_EQ(frame.pixel(140, 20), (Color{0, 1, 0, 1}));
}

TEST_F(OffscreenPicture, UnlitTransparentMaterialBlendsOverWhatIsBehind) {
  addCamera({0, 0, 5});
  Object& cam = *scene_->find("Main Camera");
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  MeshRenderer& glass = addShape("Box", {0, 0, 0}, {1, 1, 1, 0.5f}, Vec3(2));
  // Without lighting the result depends on colour and alpha alone: 0.5 x 1 + 0.5 x 0 = 0.5 in
  // linear light.
  glass.material().lit = false;
  // The box must blend once per pixel. If its back face were blended as well, the result would be
  // 0.75 linear, about 0.88 encoded, and outside the tolerance.
  glass.material().transparent = true;
  Color c = around(drawFrame(), 80, 60);
  // Half of linear white over black is about 0.73 once gamma-encoded.
  EXPECT_NEAR(c.r, 0.73f, 0.04f);
  EXPECT_NEAR(c.g, c.r, 0.01f);
}

// A glow adds itself to what lies behind: red over a grey wall comes out red and grey
// together, never darker than the wall, where blending would mix them halfway.
TEST_F(OffscreenPicture, AdditiveMaterialBrightensWhatIsBehindIt) {
  addCamera({0, 0, 5});
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  // Twenty metres wide and 6 m from the camera, the wall fills the view, so the sampled pixel has
  // it behind the glow.
  MeshRenderer& wall = addShape("Quad", {0, 0, -1}, {0.3f, 0.3f, 0.3f, 1}, Vec3(20));
  wall.material().lit = false;
  // The wall is measured before the glow exists, so the later checks compare with its drawn colour
  // and not with the material's number.
  const Color grey = around(drawFrame(), 80, 60);
  MeshRenderer& glow = addShape("Quad", {0, 0, 0}, {1, 0, 0, 0.5f}, Vec3(2));
  glow.material().lit = false;
  glow.material().transparent = true;
  glow.material().additive = true;
  const Color added = around(drawFrame(), 80, 60);
  // The glow's green and blue are 0, so adding it can raise red alone; the other two channels must
  // stay as they were.
  EXPECT_GT(added.r, grey.r + 0.2f);
  EXPECT_NEAR(added.g, grey.g, 0.02f) << "the wall's own colour stays under the glow";
  EXPECT_NEAR(added.b, grey.b, 0.02f);
  // The same quad is drawn again with ordinary blending. At half alpha it hides half of the wall,
  // which shows as a drop in green.
  glow.material().additive = false;
  const Color blended = around(drawFrame(), 80, 60);
  EXPECT_LT(blended.g, grey.g - 0.05f) << "blending covers half of the wall";
}

TEST_F(OffscreenPicture, TextureOffsetAndScaleMoveTheImageOnTheSurface) {
  Object& cam = addCamera({0, 0, 3});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogMode = FogMode::Off;
  // Left half red, right half blue.
  Image halves{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
  auto texture = Texture::fromImage(halves);
  // Repeating is needed because the offset and the negative scale push coordinates outside 0 to 1;
  // clamped, they would smear an edge colour over part of the board.
  texture->repeat = true;
  MeshRenderer& board = addShape("Box", {0, 0, 0}, {1, 1, 1, 1}, Vec3(2.5f, 2.5f, 0.1f));
  board.material().lit = false;
  board.material().mainTexture = Asset<Texture>(texture, "");
  struct Case {
    Vec2 offset, scale;
    bool leftRed;
  };
  // An offset of 0.5 moves the left half's 0 to 0.5 onto 0.5 to 1, the blue side, and the right
  // half wraps round to red. A scale of -1 runs the coordinate backwards and mirrors the picture,
  // which also swaps the colours.
  for (Case c : {Case{{0, 0}, {1, 1}, true}, Case{{0.5f, 0}, {1, 1}, false}, Case{{0, 0}, {-1, 1}, false}}) {
    board.material().textureOffset = c.offset;
    board.material().textureScale = c.scale;
    Image frame = drawFrame();
    // These columns are 25 pixels either side of the centre, at about 0.22 and 0.78 of the board's
    // width, clear of the seam where filtering mixes red and blue.
    Color left = around(frame, 55, 60), right = around(frame, 105, 60);
    EXPECT_EQ(left.r > left.b, c.leftRed) << "offset " << c.offset.x << " scale " << c.scale.x;
    EXPECT_EQ(right.r > right.b, !c.leftRed) << "offset " << c.offset.x << " scale " << c.scale.x;
  }
}

TEST_F(OffscreenPicture, FogTurnsFarThingsToTheFogColour) {
  addCamera({0, 0, 0}, {0, 0, -1});
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogColor = {1, 1, 1, 1};
  settings->fogStart = 10;
  settings->fogEnd = 60;
  settings->fogDensity = 0.03f;
  MeshRenderer& box = addShape("Box", {0, 0, -5}, {0, 0, 0, 1});
  // Unlit black adds no light of its own, so whatever brightness is measured comes from the fog.
  box.material().lit = false;
  // A black box whose front face is `face` metres away shows white fog of the
  // mode's amount, gamma-encoded.
  struct Case {
    FogMode mode;
    float face;
  };
  const Case cases[] = {{FogMode::Linear, 5},
                        {FogMode::Linear, 30},
                        {FogMode::Linear, 80},
                        {FogMode::Off, 80},
                        {FogMode::Exponential, 30}};
  for (auto& c : cases) {
    settings->fogMode = c.mode;
    // The box grows with its distance, so it covers the same part of the picture each time and the
    // centre sample stays on it.
    float size = c.face * 0.3f;
    // The position is the box's middle, so half its size is added to put the front face at the
    // wanted distance: for 30 m the size is 9, the middle at 34.5 and the face at 30.
    box.transform().setPosition({0, 0, -(c.face + size / 2)});
    box.transform().setLocalScale(Vec3(size));
    Color centre = around(drawFrame(), 80, 60);
    // Linear fog at 5, 30 and 80 m gives (5 - 10) / 50, clamped to 0, then 20 / 50 = 0.4, then
    // 1.4, clamped to 1. The exponential mode squares density times distance: 0.9 x 0.9 = 0.81,
    // and 1 - exp(-0.81) is about 0.56.
    float amount = c.mode == FogMode::Off      ? 0
                   : c.mode == FogMode::Linear ? std::clamp((c.face - 10) / 50, 0.f, 1.f)
                                               : 1 - std::exp(-(0.03f * c.face) * (0.03f * c.face));
    // The picture is gamma-encoded, so an amount of 0.4 is read back as about 0.66.
    float expected = std::pow(amount, 1 / 2.2f);
    EXPECT_NEAR(centre.g, expected, 0.02f) << "face at " << c.face << " m, mode " << static_cast<int>(c.mode);
  }
}

TEST_F(OffscreenPicture, FarTextSinksIntoTheFogToo) {
  Object& cam = addCamera({0, 0, 0}, {0, 0, -1});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  // With a black background, red pixels in the far frame can come from the letters alone.
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  auto settings = scene_->createObject("Settings").addComponent<RenderSettings>();
  settings->fogColor = {1, 0, 0, 1};
  settings->fogStart = 10;
  settings->fogEnd = 60;
  Object& sign = scene_->createObject("Sign");
  auto* text = sign.addComponent<TextMesh>();
  text->text = "HH";
  auto count = [&](const Image& frame, auto test) {
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) n += test(frame.pixel(x, y));
    return n;
  };
  auto white = [](Color c) { return c.r > 0.9f && c.g > 0.9f; };
  // Text in full fog takes on the fog's red and loses its green, which is what tells it from white
  // text.
  auto fogged = [](Color c) { return c.r > 0.9f && c.g < 0.1f; };
  sign.transform().setPosition({0, 0, -5});
  text->characterSize = 2;
  Image near = drawFrame();
  EXPECT_GT(count(near, white), 30) << "before the fog starts";
  sign.transform().setPosition({0, 0, -100});
  // Forty at 100 m looks as large as 2 at 5 m, so both frames have about the same number of letter
  // pixels to count.
  text->characterSize = 40;
  Image far = drawFrame();
  EXPECT_EQ(count(far, white), 0);
  EXPECT_GT(count(far, fogged), 30) << "past its end, in the fog's colour";
}

TEST_F(OffscreenPicture, WorldTextAndParticlesShowInTheirColours) {
  Object& cam = addCamera({0, 0, 5});
  cam.getComponent<Camera>()->clearFlags = CameraClear::SolidColor;
  cam.getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  Object& sign = scene_->createObject("Sign");
  sign.transform().setPosition({-1.5f, 0, 0});
  auto* text = sign.addComponent<TextMesh>();
  text->text = "HH";
  text->characterSize = 1.5f;
  text->color = {0, 1, 0, 1};
  Object& sparks = scene_->createObject("Sparks");
  sparks.transform().setPosition({1.5f, -0.5f, 0});
  auto* ps = sparks.addComponent<ParticleSystem>();
  ps->startColor = ps->endColor = {1, 0, 0, 1};
  ps->speed = 0.5f;
  ps->rate = 200;
  ps->additive = true;
  // Particles are emitted as time passes, so the picture is taken after 20 frames instead of the
  // first.
  Image frame = drawFrame(20);
  // Counts matching pixels in columns x0 up to but not including x1, over the full height, so the
  // two halves of the picture can be judged apart.
  auto count = [&](int x0, int x1, auto test) {
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
      for (int x = x0; x < x1; ++x) n += test(frame.pixel(x, y));
    return n;
  };
  auto green = [](Color c) { return c.g > 0.5f && c.r < 0.2f; };
  auto red = [](Color c) { return c.r > 0.5f && c.g < 0.2f; };
  EXPECT_GT(count(0, 80, green), 30) << "text on the left";
  EXPECT_GT(count(80, 160, red), 30) << "sparks on the right";
  // Each colour must also be absent from the other half, so misplaced text or sparks fail the test
  // even when there are enough of them.
  EXPECT_EQ(count(80, 160, green), 0);
  EXPECT_EQ(count(0, 80, red), 0);
}

TEST_F(OffscreenPicture, DemoSceneDrawsEverythingWithoutComplaint) {
  buildDemoScene(*rt_, *scene_);
  Image frame = drawFrame(10);
  // Many distinct colours: sky, track, crates, lamp glow, text, particles.
  std::set<uint32_t> colours;
  // Each channel keeps its top 4 bits, packed into one 12-bit number: (255, 128, 0) becomes 0xF80.
  // Slight differences in shade thus fall together and do not inflate the count.
  for (size_t i = 0; i < frame.rgba.size(); i += 4)
    colours.insert((frame.rgba[i] >> 4) << 8 | (frame.rgba[i + 1] >> 4) << 4 | (frame.rgba[i + 2] >> 4));
  EXPECT_GT(colours.size(), 100u);
  // A log line that contains "Renderer" counts as a complaint and is printed when the check fails.
  for (auto& line : rt_->log().lines()) EXPECT_EQ(line.find("Renderer"), std::string::npos) << line;
}

TEST_F(OffscreenPicture, ModelWithoutRendererMaterialsShowsItsOwnColour) {
  float positions[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
  uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  // Twelve floats take 48 bytes and six 16-bit indices 12 more. The glTF text below repeats these
  // numbers as its offset and lengths, 60 in all, so a change to either array has to be carried
  // over there.
  std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
  bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
  writeFile("models/card.bin", bin);
  writeFile("models/Card.gltf", R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0.8, 0, 1]}}],
    "buffers": [{"uri": "card.bin", "byteLength": 60}],
    "bufferViews": [{"buffer": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 12}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [-1, -1, 0], "max": [1, 1, 0]},
                  {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}]})");
  addCamera({0, 0, 3});
  addSun();
  Object& card = scene_->createObject("Card");
  auto* r = card.addComponent<MeshRenderer>();
  // No material is set on the renderer, so the colour has to come from the model's own
  // baseColorFactor, a green of 0.8.
  r->mesh = rt_->assets().load<Mesh>("models/Card.gltf");
  Color centre = around(drawFrame(), 80, 60);
  EXPECT_GT(centre.g, 0.4f);
  EXPECT_GT(centre.g, centre.r * 2);
  EXPECT_GT(centre.g, centre.b * 2);
}

}  // namespace
}  // namespace tf::test
