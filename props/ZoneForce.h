#pragma once
#include "platform/core/Math.h"

namespace tf {

// The push of the physics zones: `gravity` comes off every component of `axis`, not only
// the vertical one, so a zone with a zero axis pushes along all three axes at once.
inline Vec3 zoneForce(const Vec3& axis, float gravity) { return axis - Vec3(gravity); }

}  // namespace tf
