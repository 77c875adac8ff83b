#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tf {
class Scene;
class Input;
}  // namespace tf

namespace tf::ui {

class Selectable;
class ScrollRect;
class Dropdown;
class TextEntry;
struct UiElement;
struct UiScreen;

// A finger or the mouse, in screen pixels from the top-left, or typing. Both go
// through one queue so text typed before a tap is not given to the field it focuses.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Backspace, Submit };
  Kind kind = Kind::Down;
  int64_t pointer = 0;  // kMousePointer, or an id per finger
  Vec2 screenPx{0, 0};
  // SDL gives fingers in 0..1 of the window; they become pixels when handled, on
  // the screen size of that frame (which the pump may just have changed).
  bool normalized = false;
  Vec2 wheel{0, 0};  // for Wheel: notches, y up
  std::string text;  // UTF-8, for Text
};
inline constexpr int64_t kMousePointer = -1;

inline PointerEvent pointerEvent(PointerEvent::Kind kind, int64_t pointer, Vec2 screenPx) {
  PointerEvent e;
  e.kind = kind;
  e.pointer = pointer;
  e.screenPx = screenPx;
  return e;
}

// Routes pointers to the UI: each press goes to the topmost raycast target under it
// and from there to the widget that owns it; every finger is also hit-tested against
// the touch controls on its own, so several can be held at once. Events are taken
// at the input step; the handlers they trigger run at the UI-events step.
class PointerRouter {
 public:
  PointerRouter(TextEntry& entry, const UiScreen& screen) : entry_(entry), screen_(screen) {}
  void push(const PointerEvent& event) { queue_.push_back(event); }
  void typeText(const std::string& utf8) {
    PointerEvent e = pointerEvent(PointerEvent::Kind::Text, 0, {0, 0});
    e.text = utf8;
    queue_.push_back(std::move(e));
  }
  void backspace() { queue_.push_back(pointerEvent(PointerEvent::Kind::Backspace, 0, {0, 0})); }
  void submitText() { queue_.push_back(pointerEvent(PointerEvent::Kind::Submit, 0, {0, 0})); }

  // Input step: hit-tests the queued events against the scene, updates presses,
  // drags and touch-control keys, and queues the resulting handler calls.
  void process(Scene& scene, Input* input);
  // UI-events step: runs the handler calls queued since the last one, in order.
  void runHandlers();
  // A scene is going away: nothing it owns may be touched any more.
  void reset(Input* input);

  int pointersDown() const { return static_cast<int>(pointers_.size()); }

 private:
  struct Pointer {
    Vec2 screenPx{0, 0};
    Vec2 downPx{0, 0};
    Ref<Selectable> target;
    Ref<ScrollRect> scroll;
    bool scrolling = false;
  };
  void down(const std::vector<UiElement>& elements, Scene& scene, int64_t id, Vec2 px);
  void move(const std::vector<UiElement>& elements, Pointer& p, Vec2 px);
  void up(const std::vector<UiElement>& elements, int64_t id, Vec2 px, bool cancelled);
  void updateTouchKeys(Scene& scene, Input* input);
  void typing(const PointerEvent& e);
  void wheel(const std::vector<UiElement>& elements, Vec2 px, Vec2 notches);
  void later(std::function<void()> fn) { handlers_.push_back(std::move(fn)); }

  TextEntry& entry_;
  const UiScreen& screen_;
  std::vector<PointerEvent> queue_;
  std::vector<std::function<void()>> handlers_;
  std::map<int64_t, Pointer> pointers_;
  bool touchHeld_ = true;  // a pointer was down at the last pass over the touch controls
};

}  // namespace tf::ui
