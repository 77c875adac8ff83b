/*
 * Keeps two flat lists, one of exact values and one of measured values scaled by their tolerance,
 * and compares them position by position. Nothing marks which entry means what, so two states are
 * comparable only when their writers record the same things in the same order.
 */
#include "platform/render/FrameState.h"

#include <cmath>
#include <functional>

namespace tf {

void FrameState::clear() {
  exact_.clear();
  measured_.clear();
}

void FrameState::exact(uint64_t value) { exact_.push_back(value); }

void FrameState::text(std::string_view text) {
  // Length and hash stand in for the characters, so the state holds no copy of the text or pointer
  // to it.
  exact_.push_back(text.size());
  exact_.push_back(std::hash<std::string_view>{}(text));
}

// After the division one unit means one tolerance for every entry, so looksLike() needs a single
// limit: at 5e-4, a move of 0.0004 differs by 0.8 and passes, while 0.0006 differs by 1.2 and
// counts as a change.
void FrameState::measured(float value, float tolerance) { measured_.push_back(value / tolerance); }

void FrameState::measured(const Vec3& v, float tolerance) {
  for (int i = 0; i < 3; ++i) measured(v[i], tolerance);
}

void FrameState::measured(const Vec4& v, float tolerance) {
  for (int i = 0; i < 4; ++i) measured(v[i], tolerance);
}

void FrameState::placement(const Mat4& m) {
  for (int c = 0; c < 3; ++c) measured(Vec3(m[c]), 1e-4f);
  measured(Vec3(m[3]), 5e-4f);  // metres
}

bool FrameState::looksLike(const FrameState& shown) const {
  // The size test also guards the loop below, which indexes both lists with one counter.
  if (exact_ != shown.exact_ || measured_.size() != shown.measured_.size()) return false;
  for (size_t i = 0; i < measured_.size(); ++i)
    // Written as "not within", so that a value that is not a number never looks alike.
    if (!(std::fabs(measured_[i] - shown.measured_[i]) < 1.f)) return false;
  return true;
}

void FrameState::swap(FrameState& other) noexcept {
  // Exchanging the buffers copies no values and leaves each state with storage to reuse after
  // clear().
  exact_.swap(other.exact_);
  measured_.swap(other.measured_);
}

}  // namespace tf
