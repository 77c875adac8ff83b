#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"

namespace tf {

// The keys the game reads. The on-screen riding controls and the device's back
// button report as these too, so game code never asks where a press came from.
enum class Key { Up, Down, Left, Right, Escape };
inline constexpr int kKeyCount = 5;

// Who is holding a key. A key is held while any source holds it, so letting go of
// the on-screen throttle does not release an arrow key still held on a keyboard.
enum class KeySource { Keyboard, Touch, Script, Gamepad };
inline constexpr int kKeySourceCount = 4;

// "Up", "down", "ESCAPE"... (case does not matter); empty for anything else.
std::optional<Key> keyFromName(const std::string& name);
const char* keyName(Key key);  // "?" for a value outside the list

// Key states and the device tilt, as the game sees them during one frame.
// Edges ("pressed/released this frame") last from one end of frame to the next, so
// a press made before a frame — by the event pump, a script or a test — is seen by
// every component of that frame, and a tap that goes down and up within one frame
// still reports both edges.
class Input {
 public:
  bool held(Key key) const;
  bool pressedThisFrame(Key key) const;
  bool releasedThisFrame(Key key) const;

  void setKey(Key key, bool down, KeySource source = KeySource::Script);
  // False (and nothing changes) for an unknown key name.
  bool setKey(const std::string& keyName, bool down, KeySource source = KeySource::Script);
  // Lets go of every key one source holds (a lost window focus, a touch layer reset).
  void releaseAll(KeySource source);

  // Acceleration in g along the device's axes, as a phone lying flat reports it:
  // (0, 0, -1) at rest; x grows when the right edge dips. The script player, the
  // accelerometer and the desktop tilt keys all write it.
  Vec3 tilt() const { return tilt_; }
  void setTilt(const Vec3& acceleration) { tilt_ = acceleration; }
  // Whether a device reports a tilt at all: an accelerometer, or a script playing one.
  // A desktop has none, and then nothing should steer by tilt.
  bool tiltSensor() const { return tiltSensor_; }
  void setTiltSensor(bool present) { tiltSensor_ = present; }

  // The tilt x as a rider steers with it, from -1 to 1: the reading at the last
  // recentre is level (a phone is rarely held flat), readings within kTiltDeadZone of
  // it are exactly 0, and past that 1 is reached kTiltRange further on, divided by the
  // sensitivity.
  float steeringTilt() const;
  // The current reading becomes level.
  void recentreTilt() { tiltLevel_ = tilt_.x; }
  float tiltSensitivity() const { return tiltSensitivity_; }
  // Clamped to kMinTiltSensitivity..kMaxTiltSensitivity.
  void setTiltSensitivity(float sensitivity);
  static constexpr float kTiltDeadZone = 0.05f;  // g: a hand held about 3 degrees off does nothing
  static constexpr float kTiltRange = 0.35f;     // g past the dead zone to full tilt (about 20 degrees)
  static constexpr float kMinTiltSensitivity = 0.25f, kMaxTiltSensitivity = 4;

  // Called once at the very end of each frame: the edges seen so far are spent.
  void endFrame();

 private:
  struct KeyState {
    std::array<bool, kKeySourceCount> bySource{};
    bool pressed = false;
    bool released = false;
    bool held() const;
  };
  // Content can name a key by a number outside the list; such a key is never held.
  static bool valid(Key key) { return static_cast<unsigned>(key) < static_cast<unsigned>(kKeyCount); }
  const KeyState& state(Key key) const { return valid(key) ? keys_[static_cast<int>(key)] : none_; }

  std::array<KeyState, kKeyCount> keys_{};
  KeyState none_{};
  Vec3 tilt_{0.f, 0.f, -1.f};
  bool tiltSensor_ = false;
  float tiltLevel_ = 0;  // g, the x that reads as level
  float tiltSensitivity_ = 1;
};

}  // namespace tf

// Content names the keys as text (a touch control's "key": "Left").
TF_ENUM(tf::Key, "Up", "Down", "Left", "Right", "Escape");
