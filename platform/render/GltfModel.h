#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Mesh.h"

namespace tf {

class Runtime;

// Reads a file next to the model by its content path; nothing with *error on failure.
using ModelFileReader = std::function<std::optional<std::string>(const std::string& path, std::string* error)>;

// A glTF 2.0 model (.gltf with its buffers, or .glb) flattened into one mesh: every
// node of the default scene placed by its transform, one submesh per primitive,
// base colours as model materials. Buffers and images are read through readFile,
// relative to the model's folder and never outside the content folder.
// Throws std::runtime_error naming the file and what is wrong.
std::shared_ptr<Mesh> parseGltfModel(const std::string& bytes, const std::string& path,
                                     const ModelFileReader& readFile);
std::shared_ptr<Mesh> loadGltfModel(Runtime& runtime, const std::string& path);

// The content path of uri written inside the file at modelPath ("models/a.gltf" +
// "a.bin" -> "models/a.bin"); empty when it would leave the content folder.
std::string resolveModelUri(const std::string& modelPath, const std::string& uri);

}  // namespace tf
