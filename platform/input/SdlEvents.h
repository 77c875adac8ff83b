#pragma once
// Platform-private: game code reads Input, never SDL events.
#include <SDL.h>

#include <functional>
#include <vector>

namespace tf {

// Every SDL event the pump takes from the queue, handed to the platform modules
// that asked for them (render for resizes, ui for pointers and text) in the order
// they registered.
class SdlEvents {
 public:
  using Listener = std::function<void(const SDL_Event&)>;
  void addEventListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void dispatch(const SDL_Event& event) const {
    for (const Listener& l : listeners_) l(event);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace tf
