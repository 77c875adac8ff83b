/*
 * Maps SDL key events to Input. Arrows, Escape and the back key become game keys under the
 * Keyboard source, while A and D write the tilt instead. The listener itself remembers which tilt
 * keys are down, so both can be combined.
 */
#include "platform/input/Keyboard.h"

#include <SDL.h>

#include <optional>

#include "platform/input/Input.h"

namespace tf {

namespace {

std::optional<Key> gameKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    default: return std::nullopt;
  }
}

struct TiltKeys {
  bool left = false;
  bool right = false;
  // Replaces only x and leaves y and z as they were. Both keys together cancel out to 0.
  void apply(Input& input) const {
    Vec3 t = input.tilt();
    t.x = (right ? kKeyTilt : 0.f) - (left ? kKeyTilt : 0.f);
    input.setTilt(t);
  }
};

}  // namespace

void listenToKeyboard(const Listen<SDL_Event>& listen, Input& input) {
  listen([&input, tilt = TiltKeys{}](const SDL_Event& e) mutable {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      input.releaseAll(KeySource::Keyboard);
      // The tilt is written only if a tilt key was down; otherwise losing focus would wipe a tilt
      // that came from elsewhere.
      if (tilt.left || tilt.right) {
        tilt = {};
        tilt.apply(input);
      }
      return;
    }
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return;
    if (e.key.repeat) return;  // auto-repeat is not a new press
    bool down = e.type == SDL_KEYDOWN;
    SDL_Scancode code = e.key.keysym.scancode;
    if (std::optional<Key> key = gameKey(code)) {
      input.setKey(*key, down, KeySource::Keyboard);
      return;
    }
    if (code == SDL_SCANCODE_A || code == SDL_SCANCODE_D) {
      (code == SDL_SCANCODE_A ? tilt.left : tilt.right) = down;
      tilt.apply(input);
    }
  });
}

}  // namespace tf
