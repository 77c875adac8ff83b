/*
 * Turns stored text into riding settings and mirrors the steering choice back as a number.
 */
#include "bike/RideSettings.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace tf {

RideSettings RideSettings::read(const Runtime& runtime) {
  RideSettings s;
  const Input* input = runtime.service<Input>();
  // Any text but "Touch", a missing one included, counts as tilt.
  const Store* store = runtime.service<Store>();
  // Tilt is the game's default steering, wherever a device reports a tilt.
  bool tiltChosen = !store || store->getString(kSteering) != "Touch";
  // Without an input service or a reported tilt, steering falls back to touch even if tilt was
  // chosen.
  s.tiltSteering = tiltChosen && input && input->tiltSensor();
  if (!store) return s;
  s.autoAccelerate = store->getString(kAutoAcceleration) == "True";
  // The key is checked first so that a missing one keeps the default of 1.
  if (store->hasKey(kTiltSensitivity)) s.tiltSensitivity = store->getFloat(kTiltSensitivity);
  return s;
}

void RideSettings::mirrorControl(Runtime& runtime) const {
  Store* store = runtime.service<Store>();
  if (!store) return;
  int control = tiltSteering ? 1 : 0;
  if (store->getInt(kControl) != control) store->setInt(kControl, control);
}

}  // namespace tf
