// Clips animating a mesh renderer's material colour.
#include "platform/anim/RenderProperties.h"
#include "platform/core/Json.h"
#include "platform/render/MeshRenderer.h"
#include "tests/anim/AnimFixture.h"

namespace tf {
namespace {

TEST_F(AnimFixture, MaterialColourAnimatesOnlyThatRenderersCopy) {
  // The clip refers to MeshRenderer and its colour properties by name, so both have to be
  // registered before the animator looks them up.
  rt.types().add<MeshRenderer>("MeshRenderer");
  addRenderProperties(rt);
  auto shared = std::make_shared<Material>();
  shared->color = Color{1, 0, 0, 1};
  Asset<Material> red(shared, "materials/Red.json");

  Object& sign = make("Sign");
  MeshRenderer& box = *make("Box", &sign).addComponent<MeshRenderer>();
  MeshRenderer& plate = *make("Plate", &sign).addComponent<MeshRenderer>();
  MeshRenderer& other = *make("Other").addComponent<MeshRenderer>();
  // Plate uses the same material in both slots. Its first slot can stay red only if a colour
  // change is kept for each slot, not for each material.
  box.materials = {red};
  plate.materials = {red, red};
  other.materials = {red};

  // "color" drives slot 0 and "color1" slot 1. A colour may be four numbers or a hex text;
  // "#00ff00" is read as green with full alpha.
  Json j = Json::parse(R"({"layers": [{"states": [{"name": "Glow", "clip": {"curves": [
      {"path": "Box", "component": "MeshRenderer", "property": "color",
       "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 1, "value": [0, 0, 1, 1]}]},
      {"path": "Plate", "component": "MeshRenderer", "property": "color1",
       "keys": [{"time": 0, "value": "#00ff00"}]}]}}]}]})");
  Animator& anim = *sign.addComponent<Animator>();
  anim.setController(Asset<AnimatorController>(parseController(j, "inline", {}), "inline"));
  simulate(0.5f);
  // Half-way from red to blue the red part is 1 - 0.5 = 0.5. The tolerance leaves room for a frame
  // more or less.
  EXPECT_NEAR(box.drawMaterial(0)->color.r, 0.5f, 0.02f);
  // The total is now 1.1 s, past the last key at 1, so the colour is held at its final value and
  // can be compared exactly.
  simulate(0.6f);
  EXPECT_EQ(box.drawMaterial(0)->color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(plate.drawMaterial(1)->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(plate.drawMaterial(0)->color, (Color{1, 0, 0, 1})) << "the other slot keeps its colour";
  EXPECT_EQ(other.drawMaterial(0)->color, (Color{1, 0, 0, 1})) << "a renderer sharing the material is untouched";
  EXPECT_EQ(shared->color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace tf
