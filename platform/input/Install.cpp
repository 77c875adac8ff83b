#include "platform/input/Install.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/SdlEvents.h"

namespace tf {

void installInput(Runtime& runtime) {
  if (runtime.service<Input>()) return;  // a second pump would spend the edges twice
  Input& input = runtime.provide(std::make_unique<Input>());
  SdlEvents& events = runtime.provide(std::make_unique<SdlEvents>());
  listenToKeyboard(events, input);
  runtime.addSystem(std::make_unique<InputSystem>(input, events));
}

}  // namespace tf
