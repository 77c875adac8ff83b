#pragma once
#include "platform/core/Math.h"

namespace tf {

// Content colours are sRGB; the shaders add light up in linear values.
inline Vec3 linearRgb(const Color& c) { return glm::pow(Vec3(c.r, c.g, c.b), Vec3(2.2f)); }
inline Vec4 linearRgba(const Color& c) { return Vec4(linearRgb(c), c.a); }

}  // namespace tf
