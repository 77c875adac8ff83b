/*
 * Feeds accelerometer readings to Input as a tilt. The listener picks accelerometer updates out of
 * the SDL events, converts each with the display orientation of that moment, and stores the
 * result. Opening the device is a separate step, as SDL sends readings only for a sensor that has
 * been opened.
 */
#include "platform/input/Accelerometer.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace tf {

Vec3 tiltFromAcceleration(const float a[3], ScreenTurn turn) {
  Vec3 d = -Vec3(a[0], a[1], a[2]) / SDL_STANDARD_GRAVITY;
  switch (turn) {
    case ScreenTurn::Portrait: return d;
    // Held upright in landscape, a is (9.81, 0, 0), so d is (-1, 0, 0) and this returns (0, -1,
    // 0): the pull points down the screen.
    case ScreenTurn::Landscape: return {-d.y, d.x, d.z};
    case ScreenTurn::LandscapeFlipped: return {d.y, -d.x, d.z};
    case ScreenTurn::PortraitFlipped: return {-d.x, -d.y, d.z};
  }
  return d;
}

namespace {

ScreenTurn currentTurn() {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return ScreenTurn::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenTurn::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenTurn::PortraitFlipped;
    default: return ScreenTurn::Portrait;
  }
}

}  // namespace

void listenToAccelerometer(const Listen<SDL_Event>& listen, Input& input) {
  listen([&input](const SDL_Event& e) {
    if (e.type != SDL_SENSORUPDATE) return;
    SDL_Sensor* s = SDL_SensorFromInstanceID(e.sensor.which);
    if (!s || SDL_SensorGetType(s) != SDL_SENSOR_ACCEL) return;
    input.setTilt(tiltFromAcceleration(e.sensor.data, currentTurn()));
  });
}

Accelerometer::~Accelerometer() {
  // After SDL_Quit the sensor is already gone with its subsystem.
  if (sensor_ && SDL_WasInit(SDL_INIT_SENSOR)) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor_));
}

void Accelerometer::openIfPresent() {
  if (tried_) return;
  // Set before the attempt, so a failed start or a device without a sensor is not tried again.
  tried_ = true;
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0 && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) return;
  }
}

}  // namespace tf
