/*
 * Keeps the state of the game's keys by source and derives press and release edges from it, and
 * turns the raw tilt into a steering value. Edges pile up between calls to endFrame, while held
 * states and tilt carry over from frame to frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tf {

namespace {

// Indexed by the value of Key, so the order must match the enum.
constexpr std::array<const char*, kKeyCount> kNames = {"Up", "Down", "Left", "Right", "Escape"};

bool sameLetters(const std::string& a, const char* b) {
  size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::optional<Key> keyFromName(const std::string& name) {
  for (int i = 0; i < kKeyCount; ++i)
    if (sameLetters(name, kNames[i])) return static_cast<Key>(i);
  return std::nullopt;
}

const char* keyName(Key key) {
  // As unsigned, a negative value becomes a large one, so a single comparison covers both ends.
  auto i = static_cast<unsigned>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

bool Input::KeyState::held() const {
  return std::any_of(bySource.begin(), bySource.end(), [](bool b) { return b; });
}

bool Input::held(Key key) const { return state(key).held(); }
bool Input::pressedThisFrame(Key key) const { return state(key).pressed; }
bool Input::releasedThisFrame(Key key) const { return state(key).released; }

// Edges come from the combined state, not from one source. With Up held by Keyboard, a Touch press
// sets no edge, and Up is released only when both have let go.
void Input::setKey(Key key, bool down, KeySource source) {
  if (!valid(key)) return;
  KeyState& k = keys_[static_cast<int>(key)];
  bool was = k.held();
  k.bySource[static_cast<int>(source)] = down;
  bool now = k.held();
  if (!was && now) k.pressed = true;
  if (was && !now) k.released = true;
}

bool Input::setKey(const std::string& name, bool down, KeySource source) {
  std::optional<Key> key = keyFromName(name);
  if (!key) return false;
  setKey(*key, down, source);
  return true;
}

void Input::releaseAll(KeySource source) {
  for (int i = 0; i < kKeyCount; ++i) setKey(static_cast<Key>(i), false, source);
}

// With level 0.1, sensitivity 1 and a tilt x of 0.325, off is 0.225 and past is 0.175, which gives
// 0.175 / 0.35 = 0.5. Subtracting the dead zone first makes the value grow from 0 at its edge
// instead of jumping.
float Input::steeringTilt() const {
  float off = tilt_.x - tiltLevel_;
  float past = std::abs(off) - kTiltDeadZone;
  if (past <= 0) return 0;
  return std::copysign(std::min(1.f, past * tiltSensitivity_ / kTiltRange), off);
}

void Input::setTiltSensitivity(float sensitivity) {
  // NaN compares false both ways and would slip through the clamp.
  if (!(sensitivity == sensitivity)) sensitivity = 1;
  tiltSensitivity_ = std::clamp(sensitivity, kMinTiltSensitivity, kMaxTiltSensitivity);
}

void Input::endFrame() {
  for (KeyState& k : keys_) k.pressed = k.released = false;
}

}  // namespace tf
