/*
 * Reads and writes integers through the runtime's Store service; without that service a read gives
 * 0 and a write does nothing.
 */
#include "levelplay/PlayerData.h"

#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf::playerdata {

int getInt(const Runtime& runtime, const std::string& key) {
  const Store* store = runtime.service<Store>();
  return store ? store->getInt(key) : 0;
}

void setInt(Runtime& runtime, const std::string& key, int value) {
  if (Store* store = runtime.service<Store>()) store->setInt(key, value);
}

}  // namespace tf::playerdata
