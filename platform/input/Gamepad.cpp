/*
 * Turns SDL controller events into game keys. Each event updates the stored state of one
 * controller, then the keys are worked out afresh from all connected controllers and passed to
 * Input under the Gamepad source. Opened controllers are owned by their map entry, so erasing the
 * entry also closes the device.
 */
#include "platform/input/Gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/input/Input.h"

namespace tf {

namespace {

// What one controller is doing, and the keys that makes.
struct Pad {
  SDL_GameController* handle = nullptr;
  std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};        // -1..1, triggers 0..1
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};

  // Works from the stored state alone, so a key with several inputs stays held until the last of
  // them lets go. The limits are strict: a trigger at exactly 0.3 does not count. SDL's stick y
  // grows downwards, which is why forward is the negative side.
  bool holds(Key key) const {
    auto button = [&](SDL_GameControllerButton b) { return buttons[static_cast<size_t>(b)]; };
    float stickX = axes[SDL_CONTROLLER_AXIS_LEFTX], stickY = axes[SDL_CONTROLLER_AXIS_LEFTY];
    switch (key) {
      case Key::Up:
        return axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > kTriggerPress || stickY < -kStickPress ||
               button(SDL_CONTROLLER_BUTTON_DPAD_UP);
      case Key::Down:
        return axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] > kTriggerPress || stickY > kStickPress ||
               button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
      case Key::Left: return stickX < -kStickPress || button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
      case Key::Right: return stickX > kStickPress || button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
      case Key::Escape: return button(SDL_CONTROLLER_BUTTON_START) || button(SDL_CONTROLLER_BUTTON_B);
    }
    return false;
  }
};

struct PadClose {
  void operator()(SDL_GameController* c) const {
    // After SDL_Quit the controller went with its subsystem.
    if (c && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(c);
  }
};

class Gamepads {
 public:
  explicit Gamepads(Input& input) : input_(input) {}

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED: add(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: remove(e.cdevice.which); break;
      case SDL_CONTROLLERAXISMOTION:
        // Events from a controller without an entry, or with an axis number beyond the array,
        // change nothing. SDL's range is lopsided: -32768 / 32767 falls just below -1, hence the
        // clamp.
        if (Pad* p = find(e.caxis.which); p && e.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
          p->axes[e.caxis.axis] = std::max(-1.f, e.caxis.value / 32767.f);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (Pad* p = find(e.cbutton.which); p && e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
          p->buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
        break;
      default: return;
    }
    // Runs after a removal too, which is how the keys of a pulled-out controller get released.
    publish();
  }

 private:
  // `device` is a device index for an added controller, an instance id otherwise.
  void add(int device) {
    SDL_GameController* c = SDL_GameControllerOpen(device);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // Keyed by instance id, because later events carry that and not the device index. For a known
    // id the existing slot stays as it is, and the close below only gives back the extra reference
    // that the second open took.
    auto [it, fresh] = pads_.try_emplace(id);
    if (!fresh) {  // SDL reports a controller plugged in before start-up a second time
      SDL_GameControllerClose(c);
      return;
    }
    it->second.pad.handle = c;
    it->second.owner.reset(c);
  }
  void remove(SDL_JoystickID id) { pads_.erase(id); }
  Pad* find(SDL_JoystickID id) {
    auto it = pads_.find(id);
    return it == pads_.end() ? nullptr : &it->second.pad;
  }
  // One answer per key for all controllers together: if two hold Up and one lets go, Up stays
  // held. Sending unchanged keys again is harmless, since Input records an edge only when the held
  // state changes.
  void publish() {
    for (int k = 0; k < kKeyCount; ++k) {
      Key key = static_cast<Key>(k);
      bool held = false;
      for (const auto& [id, slot] : pads_) held = held || slot.pad.holds(key);
      input_.setKey(key, held, KeySource::Gamepad);
    }
  }

  struct Slot {
    Pad pad;
    std::unique_ptr<SDL_GameController, PadClose> owner;
  };
  Input& input_;
  std::map<SDL_JoystickID, Slot> pads_;
};

}  // namespace

void listenToGamepads(const Listen<SDL_Event>& listen, Input& input) {
  // The slots own their controllers, so Gamepads cannot be copied; the shared pointer lets the
  // listener be copied while all copies use the same state. It keeps a reference to input, which
  // must outlive the listener.
  listen([pads = std::make_shared<Gamepads>(input)](const SDL_Event& e) { pads->handle(e); });
}

}  // namespace tf
