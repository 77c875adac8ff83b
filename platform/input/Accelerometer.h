#pragma once
#include "platform/core/Listen.h"
#include "platform/core/Math.h"

union SDL_Event;

namespace tf {

class Input;

// How the screen is turned from the device's natural (portrait) way up; landscape
// has the device's right side up, as SDL names it.
enum class ScreenTurn { Portrait, Landscape, LandscapeFlipped, PortraitFlipped };

// SDL reports m/s² along the device's natural axes, with the reaction to gravity
// (+z for a phone lying face up). The game reads the pull of gravity in g along the
// screen's axes (x to the screen's right), so a phone at rest reads (0, 0, -1) and
// tipping the screen's right edge down raises x, whichever way the phone is held.
Vec3 tiltFromAcceleration(const float metresPerSecond2[3], ScreenTurn turn = ScreenTurn::Portrait);

// Each accelerometer reading SDL reports becomes the Input tilt, in g.
void listenToAccelerometer(const Listen<SDL_Event>& listen, Input& input);

// The device's accelerometer through SDL's sensor API, where the device has one.
// Opened when SDL video is up (desktops usually have no sensor; then the tilt keys and
// scripts set the tilt).
class Accelerometer {
 public:
  Accelerometer() = default;
  ~Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  // Tries once, the first time SDL video is found running.
  void openIfPresent();
  bool open() const { return sensor_ != nullptr; }

 private:
  void* sensor_ = nullptr;  // SDL_Sensor
  bool tried_ = false;
};

}  // namespace tf
