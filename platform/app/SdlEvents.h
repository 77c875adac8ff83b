#pragma once
// Platform-private: game code reads Input, never SDL events.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/core/Listen.h"

namespace tf {

// Every SDL event the app's pump takes from the queue, handed to the platform modules
// that asked for them when installed (input for keys and tilt, render for resizes, ui
// for pointers and text) in the order they asked.
class SdlEvents {
 public:
  using Listener = std::function<void(const SDL_Event&)>;
  void addEventListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void dispatch(const SDL_Event& event) const {
    for (const Listener& l : listeners_) l(event);
  }
  // The hook the modules are installed with.
  Listen<SDL_Event> listen() {
    return [this](Listener listener) { addEventListener(std::move(listener)); };
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace tf
