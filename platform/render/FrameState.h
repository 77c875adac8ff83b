#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tf {

// What a frame shows, written down so that the next frame can tell whether its picture
// would differ from the one on screen. Identities (which mesh, texture, camera, text)
// must match exactly; measured values (positions, angles, colours) count as changed
// only past a tolerance far below a pixel, so a resting body that settles by a
// hundredth of a millimetre a second costs no frame.
class FrameState {
 public:
  void clear();
  void exact(uint64_t value);
  void exact(const void* identity) { exact(reinterpret_cast<uintptr_t>(identity)); }
  void text(std::string_view text);
  void measured(float value, float tolerance);
  void measured(const Vec3& v, float tolerance);
  void measured(const Vec4& v, float tolerance);
  // A placement: its rotation and scale to 1e-4, its translation to half a millimetre.
  void placement(const Mat4& m);
  // A colour to a thousandth of full scale.
  void color(const Vec4& c) { measured(c, 1e-3f); }

  // Whether a frame that wrote this would look like the one that wrote `shown`.
  bool looksLike(const FrameState& shown) const;
  void swap(FrameState& other) noexcept;

 private:
  std::vector<uint64_t> exact_;
  std::vector<float> measured_;  // each value divided by its tolerance
};

}  // namespace tf
