/*
 * Turns the bytes of a glTF file, text or binary, into one Mesh with submeshes, materials and
 * textures. The library parses the file and asks for outside files through callbacks that keep to
 * content paths. Materials are converted next, then the node tree is walked and each triangle
 * primitive is appended with its world transform already applied. Anything that cannot be read
 * ends in a std::runtime_error that names the model, so a caller gets either a whole mesh or an
 * exception.
 */
#include "platform/render/GltfModel.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/content/ContentFiles.h"

namespace tf {

namespace {

using Mat3 = glm::mat3;

// Holds references only, so the model and the path must outlive it.
struct Reader {
  const tinygltf::Model& model;
  const std::string& path;

  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error("model " + path + ": " + what); }

  // Element i of an accessor as up to four floats (normalised integers scaled to 0..1).
  template <class Fn>
  void forEach(int accessorIndex, int wantComponents, Fn&& fn) const {
    // The checks follow the chain from accessor to buffer view to buffer, and each index is tested
    // before it is used. wantComponents is a minimum: a four-component accessor also serves a
    // caller that wants three.
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) fail("accessor out of range");
    const auto& acc = model.accessors[accessorIndex];
    int components = tinygltf::GetNumComponentsInType(acc.type);
    if (components < wantComponents) fail("accessor " + std::to_string(accessorIndex) + " has too few components");
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size()))
      fail("sparse or missing buffer view");
    const auto& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) fail("buffer out of range");
    const auto& buffer = model.buffers[view.buffer];
    int componentSize = tinygltf::GetComponentSizeInBytes(acc.componentType);
    if (componentSize <= 0) fail("unknown component type");
    const auto element = static_cast<size_t>(componentSize * components);
    // A byteStride of 0 means the elements are packed, so three floats advance by 12 bytes.
    // Interleaved data gives its own stride.
    const size_t stride = view.byteStride ? view.byteStride : element;
    // Every sum and product is checked: a count chosen so that the last element's offset
    // wraps around would otherwise pass for a small accessor and read far past the buffer.
    size_t start = 0, viewEnd = 0, last = 0, end = 0;
    // The end is the start of the last element plus one element, not count times stride, because
    // interleaved data need not be padded after its last element. With stride and element 12,
    // count 3 and start 0, last is 24 and end is 36, so a view of 32 bytes is refused. A count of
    // 0 skips this part, since count - 1 would wrap.
    const bool wraps = __builtin_add_overflow(view.byteOffset, acc.byteOffset, &start) ||
                       __builtin_add_overflow(view.byteOffset, view.byteLength, &viewEnd) ||
                       (acc.count > 0 && (__builtin_mul_overflow(stride, acc.count - 1, &last) ||
                                          __builtin_add_overflow(start, last, &end) ||
                                          __builtin_add_overflow(end, element, &end)));
    if (wraps || viewEnd > buffer.data.size() || end > viewEnd)
      fail("accessor " + std::to_string(accessorIndex) + " reaches past its buffer view");
    for (size_t i = 0; i < acc.count; ++i) {
      const unsigned char* p = buffer.data.data() + start + stride * i;
      // Components the accessor does not have stay 0, and those past the fourth are not read.
      float out[4] = {0, 0, 0, 0};
      for (int c = 0; c < std::min(components, 4); ++c)
        out[c] = component(p + c * componentSize, acc.componentType, acc.normalized);
      fn(i, out);
    }
  }

  // Offsets come from the file and need not be aligned for the type, so wider values are copied
  // out with memcpy instead of read through a cast pointer. Normalised 255 and 65535 both become
  // 1.
  static float component(const unsigned char* p, int type, bool normalized) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float f;
        std::memcpy(&f, p, 4);
        return f;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? *p / 255.f : *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.f : v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return static_cast<float>(v);
      }
      default:
        return 0;
    }
  }

  static Mat4 nodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
      Mat4 m;
      // glTF lists a matrix column by column and glm indexes the column first. Element 12
      // therefore lands in m[3][0], the x translation.
      for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
      return m;
    }
    // Built as translation * rotation * scale, so a point is scaled first, then turned, then
    // moved. A part the node does not give counts as no change.
    Mat4 m(1);
    if (node.translation.size() == 3)
      m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    // The file stores a quaternion as x, y, z, w, while glm's constructor takes w first.
    if (node.rotation.size() == 4)
      m *= glm::mat4_cast(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                               static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3) m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
  }

  void addPrimitive(const tinygltf::Primitive& prim, const Mat4& world, Mesh& mesh) const {
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return;  // lines and points are not drawn
    auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end()) fail("a primitive has no POSITION");
    // Primitives share one vertex array, and their indices count from their own first vertex. With
    // 100 vertices already present, index 5 is stored as 105.
    auto base = static_cast<uint32_t>(mesh.vertices.size());
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With x scaled
    // by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(world)));
    forEach(pos->second, 3, [&](size_t, const float* f) {
      mesh.vertices.push_back({Vec3(world * Vec4(f[0], f[1], f[2], 1)), Vec3(0), Vec2(0)});
    });
    size_t count = mesh.vertices.size() - base;
    auto normal = prim.attributes.find("NORMAL");
    if (normal != prim.attributes.end())
      forEach(normal->second, 3, [&](size_t i, const float* f) {
        // Normals beyond the number of positions are ignored, so a longer accessor cannot write
        // past this primitive's vertices.
        if (i < count) mesh.vertices[base + i].normal = glm::normalize(normalMatrix * Vec3(f[0], f[1], f[2]));
      });
    auto uv = prim.attributes.find("TEXCOORD_0");
    if (uv != prim.attributes.end())
      forEach(uv->second, 2, [&](size_t i, const float* f) {
        if (i < count) mesh.vertices[base + i].uv = Vec2(f[0], 1 - f[1]);  // glTF counts v down from the image's top
      });
    SubMesh sub;
    sub.firstIndex = static_cast<uint32_t>(mesh.indices.size());
    sub.modelMaterial = prim.material;
    if (prim.indices >= 0) {
      // Indices are unsigned integers; a float one could hold a value no index converts from.
      if (prim.indices < static_cast<int>(model.accessors.size()) &&
          model.accessors[prim.indices].componentType == TINYGLTF_COMPONENT_TYPE_FLOAT)
        fail("accessor " + std::to_string(prim.indices) + " holds indices as floats");
      forEach(prim.indices, 1, [&](size_t, const float* f) {
        auto i = static_cast<uint32_t>(f[0]);
        // Checked against this primitive's own count, so an index cannot reach vertices past the
        // ones just added.
        if (i >= count) fail("an index points past the vertices");
        mesh.indices.push_back(base + i);
      });
    } else {
      // Without indices the vertices are taken in order, three to a triangle.
      for (uint32_t i = 0; i < count; ++i) mesh.indices.push_back(base + i);
    }
    // Drops a trailing incomplete triangle: 8 new indices are cut to 6. flatNormals reads three at
    // a time and depends on this, so it has to run afterwards.
    mesh.indices.resize(sub.firstIndex + (mesh.indices.size() - sub.firstIndex) / 3 * 3);
    sub.indexCount = static_cast<uint32_t>(mesh.indices.size()) - sub.firstIndex;
    if (normal == prim.attributes.end()) flatNormals(mesh, sub);
    mesh.submeshes.push_back(sub);
  }

  static void flatNormals(Mesh& mesh, const SubMesh& sub) {
    for (uint32_t t = sub.firstIndex; t < sub.firstIndex + sub.indexCount; t += 3) {
      auto& a = mesh.vertices[mesh.indices[t]];
      auto& b = mesh.vertices[mesh.indices[t + 1]];
      auto& c = mesh.vertices[mesh.indices[t + 2]];
      Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
      // A triangle without area has a zero cross product. It keeps the zero normal, because
      // normalising it would divide by zero.
      if (glm::length(n) > 0) n = glm::normalize(n);
      a.normal = b.normal = c.normal = n;
    }
  }

  // Walks depth first, passing each node's world matrix down as the parent of its children. placed
  // must have one entry per node and be shared by the whole walk; the range check comes first
  // because index is then used on it.
  void addNode(int index, const Mat4& parent, Mesh& mesh, int depth, std::vector<bool>& placed) const {
    if (index < 0 || index >= static_cast<int>(model.nodes.size())) fail("node out of range");
    // Roots have depth 0, so 65 levels are accepted. The limit bounds the recursion for long
    // chains of distinct nodes.
    if (depth > 64) fail("nodes nest too deep (a cycle?)");
    // Nodes form a tree: one reached twice would be drawn twice, and a few shared children
    // nested a few times over would multiply without end.
    if (placed[static_cast<size_t>(index)]) fail("node " + std::to_string(index) + " has two parents");
    // Marked before the children are visited, so a node that is its own descendant is caught when
    // the walk returns to it.
    placed[static_cast<size_t>(index)] = true;
    const auto& node = model.nodes[index];
    Mat4 world = parent * nodeMatrix(node);
    if (node.mesh >= 0) {
      if (node.mesh >= static_cast<int>(model.meshes.size())) fail("mesh out of range");
      for (auto& prim : model.meshes[node.mesh].primitives) addPrimitive(prim, world, mesh);
    }
    for (int child : node.children) addNode(child, world, mesh, depth + 1, placed);
  }
};

}  // namespace

std::string resolveModelUri(const std::string& modelPath, const std::string& uri) {
  if (uri.empty() || uri.find(':') != std::string::npos) return {};
  std::filesystem::path joined = std::filesystem::path(modelPath).parent_path() / uri;
  std::string normal = joined.lexically_normal().generic_string();
  return isSafeContentPath(normal) ? normal : std::string();
}

std::shared_ptr<Mesh> parseGltfModel(const std::string& bytes, const std::string& path,
                                     const ModelFileReader& readFile) {
  tinygltf::TinyGLTF loader;
  tinygltf::FsCallbacks fs{};
  // The callbacks capture nothing and get the path and the reader through the user pointer. This
  // object is on the stack, so the loader may use it only while this function runs.
  struct Context {
    const std::string& modelPath;
    const ModelFileReader& read;
  } context{path, readFile};
  // Answers only whether the path may be used. A file that is absent is reported by ReadWholeFile,
  // which has the reader's reason.
  fs.FileExists = [](const std::string& p, void* user) {
    auto* c = static_cast<Context*>(user);
    return !resolveModelUri(c->modelPath, p).empty();
  };
  // Names stay as written, so resolveModelUri is the one place that interprets them.
  fs.ExpandFilePath = [](const std::string& p, void*) { return p; };
  fs.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* err, const std::string& p, void* user) {
    auto* c = static_cast<Context*>(user);
    std::string contentPath = resolveModelUri(c->modelPath, p);
    if (contentPath.empty()) {
      if (err) *err += "\"" + p + "\" is outside the content folder";
      return false;
    }
    std::string error;
    auto data = c->read(contentPath, &error);
    if (!data) {
      if (err) *err += error;
      return false;
    }
    out->assign(data->begin(), data->end());
    return true;
  };
  fs.WriteWholeFile = nullptr;
  fs.user_data = &context;
  loader.SetFsCallbacks(fs);
  // Images decode through the same reader as textures, always to 8-bit RGBA.
  loader.SetImageLoader(
      [](tinygltf::Image* image, const int, std::string* err, std::string*, int, int, const unsigned char* bytes,
         int size, void*) {
        std::string error;
        auto decoded =
            decodeImage(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)), &error);
        if (!decoded) {
          if (err) *err += "image \"" + image->name + "\": " + error;
          return false;
        }
        image->width = decoded->width;
        image->height = decoded->height;
        // Describes the decoded pixels, not the source file. The material step below checks these
        // values before it makes a texture.
        image->component = 4;
        image->bits = 8;
        image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        image->image = std::move(decoded->rgba);
        return true;
      },
      nullptr);

  tinygltf::Model model;
  std::string err, warn;
  // Binary glTF begins with these four bytes; anything else is handed over as JSON text.
  bool binary = bytes.size() >= 4 && bytes.compare(0, 4, "glTF") == 0;
  // Buffers named by uri are found through the callbacks above, so no folder is given.
  bool ok =
      binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<unsigned>(bytes.size()), "")
             : loader.LoadASCIIFromString(&model, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), "");
  if (!ok) throw std::runtime_error("model " + path + ": " + (err.empty() ? "cannot be read as glTF 2.0" : err));
  // The reader only warns about an image it could not load; a model missing its skin is broken content.
  for (size_t i = 0; i < model.images.size(); ++i)
    if (model.images[i].image.empty())
      throw std::runtime_error("model " + path + ": image " + std::to_string(i) + " (\"" + model.images[i].uri +
                               "\") cannot be read" + (warn.empty() ? "" : ": " + warn));

  auto mesh = std::make_shared<Mesh>();
  // One slot per image, filled on first use, so materials that name the same image share one
  // Texture.
  std::vector<std::shared_ptr<Texture>> images(model.images.size());
  for (auto& m : model.materials) {
    Material material;
    int textureIndex = m.pbrMetallicRoughness.baseColorTexture.index;
    // A material reaches its picture in two steps, texture and then image. An index out of range
    // at either step, such as the -1 of a material without a texture, leaves the material without
    // one.
    if (textureIndex >= 0 && textureIndex < static_cast<int>(model.textures.size())) {
      int source = model.textures[textureIndex].source;
      if (source >= 0 && source < static_cast<int>(model.images.size())) {
        const auto& img = model.images[source];
        // The pixel data must fill the stated size exactly: 2 x 2 needs 16 bytes. The cast makes
        // the product size_t from the first factor on.
        if (!images[source] && img.component == 4 && img.bits == 8 &&
            img.image.size() == static_cast<size_t>(img.width) * img.height * 4)
          images[source] = Texture::fromImage(Image{img.width, img.height, img.image});
        if (images[source])
          material.mainTexture = Asset<Texture>(images[source], path + "#image" + std::to_string(source));
      }
    }
    const auto& f = m.pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4)
      material.color = {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                        static_cast<float>(f[3])};
    material.transparent = m.alphaMode == "BLEND";
    // Smoothness is the opposite of roughness, so a roughness of 0.25 gives 0.75.
    material.smoothness = static_cast<float>(1.0 - m.pbrMetallicRoughness.roughnessFactor);
    // Added for each material in file order, because submeshes refer to materials by their index
    // in the file.
    mesh->modelMaterials.push_back(material);
  }
  Reader reader{model, path};
  // A file that names no default scene uses its first.
  int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
  // Shared by all roots, so a node reached from two of them is refused as well.
  std::vector<bool> placed(model.nodes.size(), false);
  if (sceneIndex < static_cast<int>(model.scenes.size())) {
    for (int node : model.scenes[sceneIndex].nodes) reader.addNode(node, Mat4(1), *mesh, 0, placed);
  } else {
    // Without a scene the model is its nodes that are nobody's child, each with its children.
    std::vector<bool> isChild(model.nodes.size(), false);
    for (const auto& node : model.nodes)
      for (int child : node.children)
        if (child >= 0 && child < static_cast<int>(model.nodes.size())) isChild[static_cast<size_t>(child)] = true;
    for (int i = 0; i < static_cast<int>(model.nodes.size()); ++i)
      if (!isChild[static_cast<size_t>(i)]) reader.addNode(i, Mat4(1), *mesh, 0, placed);
  }
  // An index past the list becomes -1, the same value as a primitive with no material, so later
  // lookups need to handle only that one case.
  for (auto& sub : mesh->submeshes)
    if (sub.modelMaterial >= static_cast<int>(mesh->modelMaterials.size())) sub.modelMaterial = -1;
  // Reached when the file holds only lines or points, or no placed meshes at all.
  if (mesh->indices.empty()) throw std::runtime_error("model " + path + ": has no triangles");
  // Comes last, when vertices, indices, submeshes and materials are all in place.
  mesh->finish();
  return mesh;
}

// Outside buffers and images are read through the same runtime as the model itself. The lambda
// holds runtime by reference, which is enough because parsing ends before this function returns.
std::shared_ptr<Mesh> loadGltfModel(Runtime& runtime, const std::string& path) {
  std::string error;
  auto bytes = readContentFile(runtime, path, &error);
  if (!bytes) throw std::runtime_error("model " + path + ": " + error);
  return parseGltfModel(*bytes, path,
                        [&runtime](const std::string& p, std::string* e) { return readContentFile(runtime, p, e); });
}

}  // namespace tf
