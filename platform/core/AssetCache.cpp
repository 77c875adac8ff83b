/*
 * Finds assets by type and path, calling the loader registered for the type when the cache has no
 * entry. Results are held as untyped shared pointers, which the header's templates cast back.
 */
#include "platform/core/AssetCache.h"

namespace tf {

// Registering a type again replaces its loader; assets already cached stay.
void AssetCache::setLoader(std::type_index type, std::string typeName, Loader loader) {
  loaders_[type] = Entry{std::move(typeName), std::move(loader)};
}

std::string AssetCache::typeName(std::type_index type) const {
  auto it = loaders_.find(type);
  return it == loaders_.end() ? type.name() : it->second.name;
}

std::shared_ptr<void> AssetCache::load(std::type_index type, const std::string& path) {
  auto key = std::make_pair(type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto l = loaders_.find(type);
  if (l == loaders_.end()) throw std::runtime_error("no loader for assets of type " + std::string(type.name()));
  std::shared_ptr<void> asset = l->second.loader(path);
  if (!asset) throw std::runtime_error("cannot load " + l->second.name + " \"" + path + "\"");
  // Stored only after success, so a failed load is tried again on the next request.
  cache_[key] = asset;
  return asset;
}

}  // namespace tf
