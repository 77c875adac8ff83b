/*
 * Fills an empty scene with things that between them exercise much of the renderer: lit and
 * transparent materials, a tiled texture, primitive meshes, an extruded track, two lights,
 * particles and text. The helpers build a material or texture in memory and hand it on as an
 * asset, and the object helper returns the mesh renderer so that the caller can adjust what its
 * arguments do not cover. Nothing is drawn or stepped here; the scene is only populated.
 */
#include "tests/render/DemoScene.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"

namespace tf::test {

namespace {

// Makes a new material on each call, so changing one object's material afterwards leaves the
// others alone.
Asset<Material> material(Color color, bool lit = true, float smoothness = 0.2f) {
  auto m = std::make_shared<Material>();
  m->color = color;
  m->lit = lit;
  m->smoothness = smoothness;
  return Asset<Material>(m, "");
}

// A checker so the ground reads as a surface, not a flat colour.
Asset<Texture> checker() {
  Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Squares are eight texels wide: x 7 on the first row gives 0 and is dark, x 8 gives 1 and
      // is light. Eight squares a side is an even number, so the pattern carries on across the
      // seam when tiled.
      bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = &image.rgba[(y * 64 + x) * 4];
      p[0] = dark ? 170 : 215;
      p[1] = dark ? 160 : 205;
      p[2] = dark ? 140 : 180;
      p[3] = 255;
    }
  return Asset<Texture>(Texture::fromImage(std::move(image)), "");
}

// The primitive's name serves both as the object's name and as the mesh to load, so two spheres
// share a name.
MeshRenderer& shape(Runtime& rt, Scene& s, const char* primitive, Vec3 position, Vec3 scale, Asset<Material> m) {
  Object& o = s.createObject(primitive);
  o.transform().setPosition(position);
  o.transform().setLocalScale(scale);
  auto* r = o.addComponent<MeshRenderer>();
  r->mesh = rt.assets().load<Mesh>(primitive);
  r->materials = {std::move(m)};
  return *r;
}

}  // namespace

void buildDemoScene(Runtime& rt, Scene& s) {
  s.createObject("Render Settings").addComponent<RenderSettings>();

  Object& cam = s.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({-2, 4, 16});
  cam.transform().lookAt({4, 1.5f, 0});
  cam.addComponent<Camera>()->fieldOfView = 55;

  Object& sun = s.createObject("Sun");
  sun.transform().setRotation(quatFromEuler({-50, -35, 0}));
  sun.addComponent<Light>()->intensity = 1.2f;

  auto ground = material({1, 1, 1, 1});
  ground->mainTexture = checker();
  ground->textureScale = {30, 30};  // 4 m squares on the 120 m plane
  // One centimetre below zero keeps the ground from lying at the same depth as the track's flat
  // stretches at y 0, where the two would flicker.
  auto& plane = shape(rt, s, "Plane", {0, -0.01f, 0}, {12, 1, 12}, ground);
  plane.castShadows = false;

  Object& track = s.createObject("Track");
  auto* filter = track.addComponent<MeshFilter>();
  // The profile is drawn out along z and centred, so a depth of 3 spans z -1.5 to 1.5.
  filter->depth = 3;
  filter->profile = {{-12, 0}, {-2, 0}, {2, 1.5f}, {4, 1.5f}, {6, 0}};
  for (int i = 0; i <= 24; ++i) {  // a loop of radius 3 m
    // Starts at the bottom, a quarter turn below the x axis, and goes once round (10, 3): step 0
    // is (10, 0), step 6 is (13, 3), step 12 is (10, 6) and step 24 is back at (10, 0), from where
    // the track runs on to x 20.
    float a = -1.5708f + 6.2832f * i / 24.f;
    filter->profile.push_back({10 + 3 * std::cos(a), 3 + 3 * std::sin(a)});
  }
  filter->profile.push_back({20, 0});
  track.addComponent<MeshRenderer>()->materials = {material({0.25f, 0.27f, 0.3f, 1}, true, 0.4f)};

  for (int i = 0; i < 4; ++i)
    shape(rt, s, "Box", {-6.f + i * 1.3f, 0.5f + (i % 2) * 0.0f, -3}, Vec3(1), material({0.75f, 0.45f, 0.2f, 1}));
  shape(rt, s, "Cylinder", {-3, 0.75f, 3}, {0.8f, 0.75f, 0.8f}, material({0.8f, 0.1f, 0.1f, 1}, true, 0.6f));
  shape(rt, s, "Sphere", {1, 0.6f, 3.5f}, Vec3(1.2f), material({0.2f, 0.5f, 0.9f, 1}, true, 0.8f));
  shape(rt, s, "Torus", {3, 2.5f, -2}, Vec3(1.5f), material({1, 0.8f, 0.1f, 1}, true, 0.7f));
  shape(rt, s, "Capsule", {-8, 1, 2}, Vec3(0.8f), material({0.3f, 0.8f, 0.3f, 1}));
  shape(rt, s, "Wedge", {6, 0.5f, 4}, Vec3(2, 1, 2), material({0.6f, 0.6f, 0.65f, 1}));
  // The flag is set through the shared material, because material() on a renderer would first make
  // a copy.
  shape(rt, s, "Sphere", {0, 2, 6}, Vec3(1.5f), material({0.4f, 0.9f, 1, 0.4f})).sharedMaterial()->transparent = true;

  Object& lamp = s.createObject("Lamp");
  lamp.transform().setPosition({-3, 2.2f, 3});
  auto* light = lamp.addComponent<Light>();
  light->type = LightType::Point;
  light->color = {1, 0.6f, 0.2f, 1};
  light->intensity = 2;
  light->range = 5;

  Object& dust = s.createObject("Dust");
  dust.transform().setPosition({-1, 0.2f, 2});
  auto* ps = dust.addComponent<ParticleSystem>();
  ps->rate = 60;
  ps->startColor = {0.9f, 0.8f, 0.6f, 0.7f};
  // The same tint with alpha 0, so the dust fades out without changing hue.
  ps->endColor = {0.9f, 0.8f, 0.6f, 0};
  ps->spread = 35;

  Object& sign = s.createObject("Sign");
  sign.transform().setPosition({-5, 3, 0});
  auto* text = sign.addComponent<TextMesh>();
  text->text = "TORQUEFLIP\nSandbox";
  text->characterSize = 0.8f;
  text->color = {1, 0.9f, 0.3f, 1};
}

}  // namespace tf::test
