// The bytes of a glTF model (.gltf text or .glb), with whatever it names beside it served as
// one small buffer of triangles. A broken model may be refused only with a runtime_error
// naming the file; anything else escaping, a crash or a read past a buffer is a fault the
// fuzzer reports.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "platform/render/GltfModel.h"

namespace {

// A quad: four positions, four texture coordinates, six 16-bit indices.
std::string besideBuffer() {
  const float positions[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  const float uvs[] = {0, 1, 1, 1, 1, 0, 0, 0};
  const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
  std::string bin(reinterpret_cast<const char*>(positions), sizeof positions);
  bin.append(reinterpret_cast<const char*>(uvs), sizeof uvs);
  bin.append(reinterpret_cast<const char*>(indices), sizeof indices);
  return bin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string beside = besideBuffer();
  try {
    auto mesh = tf::parseGltfModel(std::string(reinterpret_cast<const char*>(data), size), "models/Fuzz.gltf",
                                   [](const std::string&, std::string*) { return std::optional<std::string>(beside); });
    (void)mesh;
  } catch (const std::runtime_error&) {
  }
  return 0;
}
