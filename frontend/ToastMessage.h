#pragma once
#include <string>

#include "platform/core/FieldCodec.h"

namespace tf {

class Object;
class Runtime;
namespace ui {
class RectTransform;
}

// A short line of text over the screen for one, two or three seconds, built from the
// user-interface resource "Message" (content/resources/Message.json): a root whose first
// child is the visible panel and whose first grandchild carries the text. Toasts are not
// queued; a second one within the first's lifetime overlaps it.
class ToastMessage {
 public:
  enum class Time { threeSecond, twoSecond, oneSecond };
  enum class Position { top, bottom, Middle };

  static constexpr const char* kResource = "resources/Message";

  // Shows `msg` in the active scene; returns the toast, or null (logged) when the
  // resource is missing or broken or no scene is loaded.
  static Object* ShowMessage(Runtime& runtime, const std::string& msg, Position position, Time time);
  // Pins the rectangle's anchors to one point and places it relative to that point.
  static void SetPosition(ui::RectTransform& rect, Position position);
  // Destroys the toast after its time: 1, 2 or 3 s of game time.
  static void RemoveClone(Object& clone, Time time);
  static float lifetime(Time time);

  ToastMessage() = delete;
};

}  // namespace tf

TF_ENUM(tf::ToastMessage::Time, "threeSecond", "twoSecond", "oneSecond");
TF_ENUM(tf::ToastMessage::Position, "top", "bottom", "Middle");
