#include "platform/input/Accelerometer.h"

#include "platform/input/Input.h"
#include "platform/input/SdlEvents.h"

namespace tf {

Accelerometer::Accelerometer(SdlEvents& events, Input& input) {
  events.addEventListener([&input](const SDL_Event& e) {
    if (e.type != SDL_SENSORUPDATE) return;
    SDL_Sensor* s = SDL_SensorFromInstanceID(e.sensor.which);
    if (!s || SDL_SensorGetType(s) != SDL_SENSOR_ACCEL) return;
    // SDL reports m/s² with the reaction to gravity (+z lying face up); the game
    // reads the pull of gravity in g, so a phone at rest reads (0, 0, -1).
    input.setTilt(-Vec3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) / SDL_STANDARD_GRAVITY);
  });
}

Accelerometer::~Accelerometer() {
  // After SDL_Quit the sensor is already gone with its subsystem.
  if (sensor_ && SDL_WasInit(SDL_INIT_SENSOR)) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor_));
}

void Accelerometer::openIfPresent() {
  if (tried_) return;
  tried_ = true;
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0 && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    sensor_ = SDL_SensorOpen(i);
    if (sensor_) return;
  }
}

}  // namespace tf
