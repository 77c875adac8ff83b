#include "platform/input/Install.h"

#include <SDL.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/input/Accelerometer.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

namespace tf {

void installInput(Runtime& runtime, const Listen<SDL_Event>& listen) {
  if (runtime.service<Input>()) return;  // a second install would take every key twice
  // Without this the phone's back button closes the game instead of reaching it as Escape;
  // it must be set before SDL video starts (render installs after input).
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Input& input = runtime.provide(std::make_unique<Input>());
  if (listen) {
    listenToKeyboard(listen, input);
    listenToAccelerometer(listen, input);
    listenToGamepads(listen, input);
  }
  runtime.addSystem(std::make_unique<InputSystem>(input));
}

}  // namespace tf
