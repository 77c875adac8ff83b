// Models and particle systems written to break the engine: accessor arithmetic that wraps,
// node graphs that are not trees, emission rates no frame can meet.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/GltfModel.h"
#include "platform/render/ParticleSystem.h"
#include "tests/render/RenderFixture.h"

namespace tf::test {
namespace {

// One triangle: three positions (36 bytes), then three 16-bit indices (6 bytes).
std::string triangleBuffer() {
  // Nine floats of 4 bytes make the 36 bytes, and with three 2-byte indices the buffer comes to
  // 42, the length that the model declares.
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const uint16_t indices[] = {0, 1, 2};
  std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
  bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
  return bin;
}

// The pieces of the model's JSON that a test may replace. The defaults form a valid model, so a
// case that changes one piece has one thing wrong with it.
struct ModelParts {
  std::string positionView = R"({"buffer": 0, "byteOffset": 0, "byteLength": 36})";
  std::string positions = R"({"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"})";
  std::string indices = R"({"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"})";
  std::string nodes = R"([{"mesh": 0}])";
  std::string sceneNodes = "[0]";
};

// Puts the pieces into a complete model. The index view, at byte 36 and 6 long, is fixed, as are
// the buffer and the mesh.
std::string triangleGltf(const ModelParts& m) {
  return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": )" + m.sceneNodes + R"(}],
    "nodes": )" + m.nodes + R"(,
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
    "buffers": [{"uri": "t.bin", "byteLength": 42}],
    "bufferViews": [)" + m.positionView + R"(, {"buffer": 0, "byteOffset": 36, "byteLength": 6}],
    "accessors": [)" + m.positions + ", " + m.indices + "]}";
}

std::shared_ptr<Mesh> parse(const ModelParts& m) {
  // The loader asks for the buffer by a path beside the model, so t.bin becomes models/t.bin.
  // Other paths fail with an error text, as a missing file would.
  return parseGltfModel(triangleGltf(m), "models/T.gltf", [](const std::string& path, std::string* error) {
    if (path == "models/t.bin") return std::optional<std::string>(triangleBuffer());
    if (error) *error = "no " + path;
    return std::optional<std::string>();
  });
}

TEST(HostileModel, AccessorsAndNodesThatReachOutsideTheirBoundsAreRefused) {
  // Shows that the untouched model loads, so the refusals below come from what each case changed.
  ASSERT_EQ(parse({})->triangleCount(), 1u);  // the model the cases spoil
  struct Case {
    const char* name;
    std::function<void(ModelParts&)> spoil;
    const char* says;
  } cases[] = {
      {"a count whose last element's offset wraps around to the start",
       [](ModelParts& m) {
         // 16 * 2^60 is 2^64: the last element would seem to sit at offset 0.
         m.positionView = R"({"buffer": 0, "byteOffset": 0, "byteLength": 36, "byteStride": 16})";
         // The count is 2^60 + 1, which makes the last index 2^60. With the product wrapped to 0,
         // its 12 bytes would seem to fit easily in the view's 36.
         m.positions = R"({"bufferView": 0, "componentType": 5126, "count": 1152921504606846977, "type": "VEC3"})";
       },
       "accessor 0 reaches past its buffer view"},
      {"a view whose offset wraps around the buffer",
       [](ModelParts& m) {
         // The offset is 2^64 - 16. Adding the length of 36 wraps round to 20, which looks like an
         // end well inside the 42-byte buffer.
         m.positionView = R"({"buffer": 0, "byteOffset": 18446744073709551600, "byteLength": 36})";
       },
       "reaches past its buffer view"},
      {"an accessor longer than its view",
       [](ModelParts& m) { m.positions = R"({"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"})"; },
       "accessor 0 reaches past its buffer view"},
      {"indices stored as floats",
       [](ModelParts& m) { m.indices = R"({"bufferView": 0, "componentType": 5126, "count": 3, "type": "SCALAR"})"; },
       "accessor 1 holds indices as floats"},
      {"a node reached twice",
       [](ModelParts& m) {
         // The root names node 1 twice. Node 1 is a valid mesh node, so the repeated link is the
         // sole reason to refuse the model.
         m.nodes = R"([{"children": [1, 1]}, {"mesh": 0}])";
       },
       "node 1 has two parents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelParts parts;
    c.spoil(parts);
    try {
      // Must throw; returning at all is the failure. The message has to name both the model file
      // and the reason, so that whoever made the file can find the fault.
      parse(parts);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("models/T.gltf"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(HostileModel, NodesSharedManyTimesOverAreRefusedAtOnce) {
  // Each node lists the next one twice: 2^40 paths down, were they all followed.
  std::string nodes = "[";
  // Nodes 0 to 39 each point twice to their successor, and node 40 holds the mesh. The refusal has
  // to come from seeing a node a second time, not from walking the paths.
  for (int i = 0; i < 40; ++i) nodes += R"({"children": [)" + std::to_string(i + 1) + ", " + std::to_string(i + 1) + "]}, ";
  nodes += R"({"mesh": 0}])";
  ModelParts parts;
  parts.nodes = nodes;
  EXPECT_THROW(parse(parts), std::runtime_error);
}

class HostileParticles : public RenderFixture {
 protected:
  void SetUp() override { startRender(DisplayMode::Headless, 64, 64, 0); }
};

TEST_F(HostileParticles, AnAbsurdRateFillsTheSystemAndGoesNoFurther) {
  // A billion a second is about 17 million in one frame, which an int still holds; 1e30 is far
  // beyond it. NaN counts as no emission, and a maximum of 2^30 is cut down to the system's own
  // ceiling.
  struct Case {
    const char* name;
    float rate;
    int maxParticles;
    int alive;  // after one frame
  } cases[] = {
      {"a billion a second", 1e9f, 256, 256},
      {"more than an int holds per frame", 1e30f, 256, 256},
      {"an infinite rate", std::numeric_limits<float>::infinity(), 64, 64},
      {"no rate at all", std::numeric_limits<float>::quiet_NaN(), 64, 0},
      {"a ceiling past any phone", 1e30f, 1 << 30, ParticleSystem::kMostParticles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = scene_->createObject(c.name);
    auto* ps = o.addComponent<ParticleSystem>();
    ps->rate = c.rate;
    ps->maxParticles = c.maxParticles;
    // Far longer than the two frames, so no particle dies and the count should stay put.
    ps->lifetime = 10;
    rt_->frame(1.f / 60.f);
    EXPECT_EQ(ps->aliveCount(), c.alive);
    rt_->frame(1.f / 60.f);
    EXPECT_EQ(ps->aliveCount(), c.alive);
    // What could not fit is not owed later: with the rate gone, nothing more appears.
    ps->rate = 0;
    ps->Clear();
    rt_->frame(1.f / 60.f);
    EXPECT_EQ(ps->aliveCount(), 0);
    // Removed so that the next case steps its own system alone.
    scene_->destroy(o);
  }
}

TEST_F(HostileParticles, BurstsAddUpWithoutOverflowing) {
  auto* ps = scene_->createObject("Sparks").addComponent<ParticleSystem>();
  // Stopped, so the bursts are the sole source of particles.
  ps->Stop();
  ps->maxParticles = 100;
  // Four times the largest int is about 8.6 billion, and a plain 32-bit sum would wrap to -4. The
  // pending total has to stay large enough to fill the limit of 100.
  for (int i = 0; i < 4; ++i) ps->emit(std::numeric_limits<int>::max());
  rt_->frame(1.f / 60.f);
  EXPECT_EQ(ps->aliveCount(), 100);
}

}  // namespace
}  // namespace tf::test
