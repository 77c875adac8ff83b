/*
 * Reads and writes rigid body constraints as JSON. Reading takes either an integer mask or a list
 * of names and throws FieldError on anything else; writing produces a list of names. Both
 * directions share one table of names.
 */
#include "platform/physics/BodyOptions.h"

#include <utility>

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"

namespace tf {

namespace {
// The six single axes must stay first, because write goes through just those entries.
const std::pair<const char*, RigidbodyConstraints> kFlags[] = {
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
    {"FreezeAll", RigidbodyConstraints::FreezeAll},
    {"None", RigidbodyConstraints::None},
};
constexpr int kAllFlags = static_cast<int>(RigidbodyConstraints::FreezeAll);
}  // namespace

void FieldCodec<RigidbodyConstraints>::read(const Json& j, RigidbodyConstraints& v, FieldReader&) {
  if (j.is_number_integer()) {
    int bits = j.get<int>();
    // 10 passes as FreezePositionX plus FreezePositionZ (2 + 8). 1 is refused since no flag uses
    // that bit, and so is any negative number.
    if (bits & ~kAllFlags) throw FieldError("constraint mask " + std::to_string(bits) + " has unknown bits");
    v = static_cast<RigidbodyConstraints>(bits);
    return;
  }
  if (!j.is_array()) throw FieldError("expected a list of constraint names, got " + jsonTypeName(j));
  // Collected apart from v, so a bad name further down the list leaves v untouched.
  RigidbodyConstraints out = RigidbodyConstraints::None;
  for (const Json& e : j) {
    if (!e.is_string()) throw FieldError("expected a constraint name, got " + jsonTypeName(e));
    bool found = false;
    for (auto& [name, flag] : kFlags)
      if (e.get<std::string>() == name) {
        out = out | flag;
        found = true;
      }
    if (!found)
      throw FieldError("unknown constraint \"" + e.get<std::string>() +
                       "\"; expected FreezePositionX/Y/Z, FreezeRotationX/Y/Z, FreezePosition, FreezeRotation, "
                       "FreezeAll or None");
  }
  v = out;
}

// Combined flags are spelled out by axis: FreezePosition becomes three names, and None becomes an
// empty list, which read turns back into None.
void FieldCodec<RigidbodyConstraints>::write(const RigidbodyConstraints& v, Json& out) {
  out = Json::array();
  for (int i = 0; i < 6; ++i)
    if (hasFlag(v, kFlags[i].second)) out.push_back(kFlags[i].first);
}

}  // namespace tf
