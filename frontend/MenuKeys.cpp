/*
 * Gives the menu code typed access to saved values by key. Each function asks the runtime for the
 * store again, so nothing is cached between calls.
 */
#include "frontend/MenuKeys.h"

#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf::menukeys {

// Lets a caller tell a missing key from a stored zero, which the getters alone cannot.
bool has(const Runtime& runtime, const std::string& key) {
  const Store* store = runtime.service<Store>();
  return store && store->hasKey(key);
}

int getInt(const Runtime& runtime, const std::string& key) {
  const Store* store = runtime.service<Store>();
  return store ? store->getInt(key) : 0;
}

float getFloat(const Runtime& runtime, const std::string& key) {
  const Store* store = runtime.service<Store>();
  return store ? store->getFloat(key) : 0.f;
}

std::string getString(const Runtime& runtime, const std::string& key) {
  const Store* store = runtime.service<Store>();
  return store ? store->getString(key) : std::string();
}

void setInt(Runtime& runtime, const std::string& key, int value) {
  if (Store* store = runtime.service<Store>()) store->setInt(key, value);
}

void setFloat(Runtime& runtime, const std::string& key, float value) {
  if (Store* store = runtime.service<Store>()) store->setFloat(key, value);
}

void setString(Runtime& runtime, const std::string& key, const std::string& value) {
  if (Store* store = runtime.service<Store>()) store->setString(key, value);
}

// The key is checked first so that a volume stored as 0 stays 0; only a missing key gives 1.0.
float masterVolume(const Runtime& runtime) {
  return has(runtime, kMasterVolume) ? getFloat(runtime, kMasterVolume) : kDefaultMasterVolume;
}

}  // namespace tf::menukeys
