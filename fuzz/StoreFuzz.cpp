// The bytes of a save file, as a damaged disk or a hand edit may leave it. A look at it and an
// opening of it may refuse it only with a runtime_error; once open, the store serves every
// key it read and takes a write.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "fuzz/FuzzFiles.h"
#include "platform/store/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path root = tf::fuzz::scratchFolder("fuzz-store");
  const std::filesystem::path folder = root / "data";
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "store.db";
  tf::fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    if (auto shown = tf::Store::dumpFile(file)) (void)shown->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::runtime_error&) {
  }
  try {
    auto store = tf::Store::open(file, [](const std::string&) {});
    const nlohmann::json all = store->dump();
    for (const auto& [key, value] : all.items()) {
      (void)store->getInt(key);
      (void)store->getFloat(key);
      (void)store->getString(key);
    }
    store->setInt("Coins", store->getInt("Coins") + 1);
    store->setString("PlayerName", store->getString("PlayerName") + "!");
  } catch (const std::runtime_error&) {
  }
  return 0;
}
