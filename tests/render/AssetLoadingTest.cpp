/*
 * Checks how materials, textures and meshes are loaded from files and what happens when a file is
 * broken. Each test writes small files into the fixture's content folder, loads them by name
 * through the runtime's assets and compares the result with values worked out by hand. The glTF
 * tests build on one quad: quadBuffer makes its bytes and quadGltf the JSON that describes them,
 * so the two have to stay in step. Refused files are expected to throw, and several tests also
 * look for the file's name in the message.
 */
#include <gtest/gtest.h>

#include "platform/render/GltfModel.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

class AssetLoading : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Headless); }

  // A 2 x 1 PNG: red, then green.
  std::string tinyPng() {
    Image image{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
    // Written to a scratch file and read back as bytes, so that a test can store the same picture
    // under whatever asset name it needs.
    auto path = (root_ / "scratch.png").string();
    EXPECT_TRUE(writePng(image, path));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(AssetLoading, MaterialFileSetsEveryField) {
  writeFile("textures/Stripes.png", tinyPng());
  writeFile("materials/Sign.json", R"({"lit": false, "color": "#ff8000", "mainTexture": "textures/Stripes.png",
    "textureOffset": [0.5, 0], "textureScale": [2, 3], "transparent": true, "smoothness": 0.7})");
  auto m = rt_->assets().load<Material>("materials/Sign.json");
  EXPECT_FALSE(m->lit);
  // The hex pair 80 is 128 of 255.
  EXPECT_NEAR(m->color.g, 128 / 255.f, 1e-3f);
  ASSERT_TRUE(m->mainTexture);
  EXPECT_EQ(m->mainTexture->image.width(), 2);
  EXPECT_EQ(m->mainTexture->image.pixels().pixel(1, 0), (Color{0, 1, 0, 1}));
  EXPECT_EQ(m->textureOffset, Vec2(0.5f, 0));
  EXPECT_EQ(m->textureScale, Vec2(2, 3));
  EXPECT_TRUE(m->transparent);
  EXPECT_FLOAT_EQ(m->smoothness, 0.7f);
  // The same pointer, not just equal values: a second load returns the object that the first one
  // made.
  EXPECT_EQ(rt_->assets().load<Material>("materials/Sign.json").get(), m.get()) << "loaded once, shared";
}

TEST_F(AssetLoading, BrokenMaterialFilesSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // The cases go from text that does not parse, through a wrong top-level type, an unknown name
  // and values of the wrong kind or length, to textures that are absent or lie outside the content
  // folder.
  const Case cases[] = {
      {"{\"color\": [1, 0]", "not valid JSON"},
      {"[1, 2]", "expected an object"},
      {R"({"colour": [1, 0, 0]})", "unknown field \"colour\""},
      {R"({"lit": "yes"})", "field \"lit\""},
      {R"({"textureScale": [1]})", "field \"textureScale\""},
      {R"({"mainTexture": "textures/Missing.png"})", "textures/Missing.png"},
      {R"({"mainTexture": "../../etc/passwd"})", "not inside the content folder"},
  };
  int i = 0;
  for (auto& c : cases) {
    std::string path = "materials/Broken" + std::to_string(i++) + ".json";
    writeFile(path, c.text);
    try {
      rt_->assets().load<Material>(path);
      // Reached only when the load did not throw.
      ADD_FAILURE() << c.text << " loaded";
    } catch (const std::exception& e) {
      std::string what = e.what();
      // The message has to name the file as well as the cause, so that a broken one can be found
      // among many.
      EXPECT_NE(what.find(path), std::string::npos) << what;
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
    }
  }
}

TEST_F(AssetLoading, TextureThatIsNotAnImageIsRefused) {
  writeFile("textures/Fake.png", "this is text");
  EXPECT_THROW(rt_->assets().load<Texture>("textures/Fake.png"), std::runtime_error);
  // A file that is not there fails with the same kind of exception as one with the wrong content.
  EXPECT_THROW(rt_->assets().load<Texture>("textures/Absent.png"), std::runtime_error);
}

TEST_F(AssetLoading, MeshNamesArePrimitivesOrModels) {
  EXPECT_GT(rt_->assets().load<Mesh>("Torus")->triangleCount(), 0u);
  try {
    rt_->assets().load<Mesh>("Cube");
    ADD_FAILURE() << "Cube is no primitive";
  } catch (const std::exception& e) {
    // The error for an unknown name lists the primitives there are, and the test looks for the
    // start of that list.
    EXPECT_NE(std::string(e.what()).find("Box, Sphere"), std::string::npos) << e.what();
  }
}

// A quad of two triangles in a .gltf with its buffer in a .bin beside it, placed
// by a node that moves it up 2 m and scales it by 3.
std::string quadBuffer() {
  // Four corners of three floats take 48 bytes, four pairs of uvs 32 and six 16-bit indices 12,
  // together 92. The offsets 0, 48 and 80 and the total in quadGltf repeat these numbers and must
  // change with them.
  float positions[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  float uvs[] = {0, 1, 1, 1, 1, 0, 0, 0};
  uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
  bin.append(reinterpret_cast<const char*>(uvs), sizeof uvs);
  bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
  return bin;
}

std::string quadGltf(const std::string& bufferUri, const std::string& imageUri = "") {
  // Without an image the texture reference and both lists are left out together, since an index to
  // a missing texture would make the file invalid.
  std::string textured = imageUri.empty() ? "" : R"(, "baseColorTexture": {"index": 0})";
  std::string images =
      imageUri.empty() ? "" : R"("images": [{"uri": ")" + imageUri + R"("}], "textures": [{"source": 0}],)";
  // One test below finds and replaces parts of this text word for word, so the spacing around the
  // material index and the roughness matters.
  return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],)" + images + R"(
    "nodes": [{"mesh": 0, "translation": [0, 2, 0], "scale": [3, 3, 3]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.2, 0.4, 0.6, 1], "roughnessFactor": 0.25)" +
         textured + R"(}}],
    "buffers": [{"uri": ")" +
         bufferUri + R"(", "byteLength": 92}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 32},
                    {"buffer": 0, "byteOffset": 80, "byteLength": 12}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                  {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC2"},
                  {"bufferView": 2, "componentType": 5123, "count": 6, "type": "SCALAR"}]})";
}

TEST_F(AssetLoading, GltfModelIsPlacedByItsNodesWithItsOwnColours) {
  writeFile("models/quad.bin", quadBuffer());
  writeFile("models/Quad.gltf", quadGltf("quad.bin"));
  auto mesh = rt_->assets().load<Mesh>("models/Quad.gltf");
  EXPECT_EQ(mesh->triangleCount(), 2u);
  // The node scales first and then moves: corner (0, 0, 0) becomes (0, 2, 0), and (1, 1, 0)
  // becomes (3, 3, 0) and then (3, 5, 0).
  EXPECT_EQ(mesh->boundsMin, Vec3(0, 2, 0));
  EXPECT_EQ(mesh->boundsMax, Vec3(3, 5, 0));
  // The file carries no normals, so they are worked out from the triangles, whose corners run
  // counter-clockwise seen from +z.
  for (auto& v : mesh->vertices) EXPECT_NEAR(v.normal.z, 1, 1e-5f) << "flat normals facing the front";
  // The file gives (0, 1) for this corner, with v counted down from the top; turned over, v is 1 -
  // 1 = 0.
  EXPECT_EQ(mesh->vertices[0].uv, Vec2(0, 0)) << "v counted up from the image's bottom";
  ASSERT_EQ(mesh->submeshes.size(), 1u);
  ASSERT_EQ(mesh->modelMaterials.size(), 1u);
  EXPECT_NEAR(mesh->modelMaterials[0].color.b, 0.6f, 1e-6f);
  // Smoothness is the opposite of the file's roughness: 1 - 0.25.
  EXPECT_NEAR(mesh->modelMaterials[0].smoothness, 0.75f, 1e-6f);
}

TEST_F(AssetLoading, GltfModelBringsItsBaseColourTexture) {
  writeFile("models/quad.bin", quadBuffer());
  writeFile("models/skin.png", tinyPng());
  writeFile("models/Textured.gltf", quadGltf("quad.bin", "skin.png"));
  auto mesh = rt_->assets().load<Mesh>("models/Textured.gltf");
  ASSERT_EQ(mesh->modelMaterials.size(), 1u);
  const auto& texture = mesh->modelMaterials[0].mainTexture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->image.width(), 2);
  EXPECT_EQ(texture->image.pixels().pixel(0, 0), (Color{1, 0, 0, 1}));

  // Image names are taken relative to the model's own folder, so two steps up from models/ leave
  // the content folder.
  writeFile("models/Outside.gltf", quadGltf("quad.bin", "../../skin.png"));
  EXPECT_THROW(rt_->assets().load<Mesh>("models/Outside.gltf"), std::runtime_error);
}

TEST_F(AssetLoading, TextureNamedWithoutExtensionIsItsPng) {
  writeFile("resources/Segment.png", tinyPng());
  EXPECT_EQ(rt_->assets().load<Texture>("resources/Segment")->image.width(), 2);
  // The ending is added only to a name that has none; a .jpg that does not exist is not replaced
  // by the .png beside it.
  EXPECT_THROW(rt_->assets().load<Texture>("resources/Segment.jpg"), std::runtime_error);
}

TEST_F(AssetLoading, ChangingOnePartOfAModelKeepsTheOthersInTheModelsColours) {
  writeFile("models/quad.bin", quadBuffer());
  std::string twoParts = quadGltf("quad.bin");
  // A second primitive over the same buffers with a second, red material.
  auto at = twoParts.find(R"("material": 0}]}])");
  // If the text of quadGltf changes, the test stops here and does not go on with a file that lacks
  // the second part.
  ASSERT_NE(at, std::string::npos);
  // The new part has positions but no uvs, and points to material 1, which the next replacement
  // adds.
  twoParts.replace(at, std::string(R"("material": 0}]}])").size(),
                   R"("material": 0}, {"attributes": {"POSITION": 0}, "indices": 2, "material": 1}]}])");
  at = twoParts.find(R"("roughnessFactor": 0.25}}])");
  ASSERT_NE(at, std::string::npos);
  twoParts.replace(at, std::string(R"("roughnessFactor": 0.25}}])").size(),
                   R"("roughnessFactor": 0.25}}, {"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}])");
  writeFile("models/TwoParts.gltf", twoParts);
  Object& o = scene_->createObject("Model");
  auto* r = o.addComponent<MeshRenderer>();
  r->mesh = rt_->assets().load<Mesh>("models/TwoParts.gltf");
  ASSERT_EQ(r->mesh->submeshes.size(), 2u);

  // Asking for one part's material to change it gives the renderer a list for both parts. Part 0
  // then has to be filled from the model, or it would lose its 0.6 blue.
  r->material(1).color = {0, 0, 1, 1};
  ASSERT_EQ(r->materials.size(), 2u);
  EXPECT_NEAR(r->drawMaterial(0)->color.b, 0.6f, 1e-6f) << "the first part keeps its colour";
  EXPECT_EQ(r->drawMaterial(1)->color, (Color{0, 0, 1, 1}));
  // The mesh is shared by whatever loads the same file, so a change on one renderer must not reach
  // it.
  EXPECT_EQ(r->mesh->modelMaterials[1].color, (Color{1, 0, 0, 1})) << "the model itself is untouched";
}

TEST_F(AssetLoading, GltfModelMayNotReachOutsideTheContentFolder) {
  std::filesystem::create_directories(root_ / "outside");
  writeFile("models/Escape.gltf", quadGltf("../../outside/quad.bin"));
  writeFile("models/Absolute.gltf", quadGltf("/etc/hostname"));
  for (const char* path : {"models/Escape.gltf", "models/Absolute.gltf"}) {
    try {
      rt_->assets().load<Mesh>(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // From models/, one step up and into textures/ is still inside the content folder. Two steps up
  // leave it, and a data: address names no file; both give an empty string.
  EXPECT_EQ(resolveModelUri("models/a.gltf", "../textures/t.png"), "textures/t.png");
  EXPECT_EQ(resolveModelUri("models/a.gltf", "../../t.png"), "");
  EXPECT_EQ(resolveModelUri("models/a.gltf", "data:application/octet-stream;base64,AAAA"), "");
}

TEST_F(AssetLoading, BrokenGltfFilesAreRefused) {
  // The positions alone need 48 bytes, so 40 end in the middle of the last corner.
  writeFile("models/quad.bin", quadBuffer().substr(0, 40));  // shorter than its accessors say
  writeFile("models/Short.gltf", quadGltf("quad.bin"));
  writeFile("models/Garbage.gltf", "{\"asset\": ");
  // Valid JSON with a version but no meshes, so it is refused for its content and not for its
  // syntax.
  writeFile("models/Empty.gltf", R"({"asset": {"version": "2.0"}})");
  for (const char* path : {"models/Short.gltf", "models/Garbage.gltf", "models/Empty.gltf", "models/Missing.gltf"})
    EXPECT_THROW(rt_->assets().load<Mesh>(path), std::runtime_error) << path;
}

}  // namespace
}  // namespace tf::test
