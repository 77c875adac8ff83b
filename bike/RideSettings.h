#pragma once
#include <string>

namespace tf {

class Runtime;

// The player's riding settings as the store keeps them; the settings panel writes them.
struct RideSettings {
  static constexpr const char* kSteering = "MobileControlType";        // "Touch" or "Tilt"
  static constexpr const char* kAutoAcceleration = "AutoAcceleration";  // "True" or "False"
  static constexpr const char* kTiltSensitivity = "TiltSensitivity";    // float, 0.25 to 4; 1 when missing
  static constexpr const char* kControl = "control";                    // int: 1 while tilt steers

  bool tiltSteering = false;  // tilt steers: chosen (or nothing chosen) and a tilt is reported
  bool autoAccelerate = false;
  float tiltSensitivity = 1;

  // Reads the store (a bare world without one rides on the defaults, tilt as the device allows).
  static RideSettings read(const Runtime& runtime);
  // Keeps "control" saying what the steering setting says, so the level hook that reads it
  // (currentControl) agrees with the setting; writes only when it differs.
  void mirrorControl(Runtime& runtime) const;
};

}  // namespace tf
