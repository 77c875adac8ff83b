#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "platform/core/Asset.h"

namespace tf {

// Loaded assets by type and path, shared by every scene. Each module registers the
// loader of its own asset types (clips, textures, materials, templates...).
class AssetCache {
 public:
  using Loader = std::function<std::shared_ptr<void>(const std::string& path)>;

  void setLoader(std::type_index type, std::string typeName, Loader loader);
  template <class T>
  void setLoader(std::string typeName, std::function<std::shared_ptr<T>(const std::string&)> loader) {
    setLoader(typeid(T), std::move(typeName), [loader](const std::string& p) { return std::shared_ptr<void>(loader(p)); });
  }
  bool hasLoader(std::type_index type) const { return loaders_.count(type) != 0; }
  std::string typeName(std::type_index type) const;

  // Throws std::runtime_error naming the path when there is no loader or loading fails.
  std::shared_ptr<void> load(std::type_index type, const std::string& path);
  template <class T>
  Asset<T> load(const std::string& path) {
    return Asset<T>(std::static_pointer_cast<T>(load(typeid(T), path)), path);
  }
  void clear() { cache_.clear(); }

 private:
  struct Entry {
    std::string name;
    Loader loader;
  };
  std::map<std::type_index, Entry> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace tf
