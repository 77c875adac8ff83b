/*
 * Holds the runtime's pool sizes and reads them from settings. Values go into a copy that is
 * stored only after every check passes, so a ContentError leaves the previous sizes intact.
 */
#include "platform/physics/PhysicsPools.h"

#include <memory>

#include "platform/core/ContentError.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {
constexpr int kMostPooled = 1 << 16;  // a typo's million would take a gigabyte up front
}

PhysicsPools& physicsPools(Runtime& runtime) {
  if (auto* pools = runtime.service<PhysicsPools>()) return *pools;
  return runtime.provide(std::make_unique<PhysicsPools>());
}

void readPhysicsPools(Runtime& runtime, const Json& settings, const std::string& file) {
  if (!settings.contains("physicsPools")) return;
  const Json& j = settings["physicsPools"];
  if (!j.is_object()) throw ContentError(file, "/physicsPools", "expected an object of pool sizes");
  // Starts from the current sizes, so a pool the settings omit keeps its value.
  PhysicsPools pools = physicsPools(runtime);
  for (auto [name, size] : {std::pair{"contactManifolds", &pools.contactManifolds},
                            std::pair{"collisionAlgorithms", &pools.collisionAlgorithms}}) {
    if (!j.contains(name)) continue;
    const Json& v = j[name];
    // The range is tested as long long, before narrowing to int: 4294967297 would otherwise
    // typically become 1 and pass.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > kMostPooled)
      throw ContentError(file, std::string("/physicsPools/") + name,
                         "expected a whole number from 1 to " + std::to_string(kMostPooled));
    *size = v.get<int>();
  }
  // Unknown keys are rejected so a misspelt pool name is not silently ignored.
  for (const auto& [key, value] : j.items())
    if (key != "contactManifolds" && key != "collisionAlgorithms")
      throw ContentError(file, "/physicsPools/" + key, "not a pool (contactManifolds, collisionAlgorithms)");
  // A world reads the sizes in its constructor, so existing worlds keep the pools they have.
  physicsPools(runtime) = pools;
}

}  // namespace tf
