/*
 * Builds a toast by copying a template into the active scene, then fills in its text, places its
 * panel and arms its removal. The removal timer is a component added to the copy itself, so each
 * toast carries its own countdown and needs no manager or list.
 */
#include "frontend/ToastMessage.h"

#include "platform/content/Template.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tf {

namespace {

// Carries a toast's countdown: routines belong to a component, and the toast is the
// only thing that lives as long as the wait.
class ToastRemoval : public Component {
 public:
  void removeAfter(float seconds) { startRoutine(countdown(seconds)); }

 private:
  Routine countdown(float seconds) {
    co_await wait(seconds);
    // Destroys the whole toast, this component included, so nothing may follow this line.
    scene().destroy(object());
  }
};

Object* child(Object& o, size_t index) {
  const auto& kids = o.transform().children();
  return index < kids.size() ? &kids[index]->object() : nullptr;
}

}  // namespace

float ToastMessage::lifetime(Time time) {
  switch (time) {
    case Time::oneSecond:
      return 1;
    case Time::twoSecond:
      return 2;
    // Covers threeSecond, and any value outside the enumeration as well.
    default:
      return 3;
  }
}

Object* ToastMessage::ShowMessage(Runtime& runtime, const std::string& msg, Position position, Time time) {
  Scene* scene = runtime.scene();
  if (!scene) return nullptr;
  Asset<Template> message;
  try {
    message = runtime.assets().load<Template>(kResource);
  } catch (const std::exception& e) {
    runtime.log().write(std::string("Toast: cannot load ") + kResource + ": " + e.what());
    return nullptr;
  }
  Object* clone = instantiate(*scene, *message);
  if (!clone) return nullptr;
  // The copy is dressed rather than the shared template, which every later toast starts from.
  Object* panel = child(*clone, 0);
  // Each lookup passes null on, so a template without a panel or label still gives a toast, only
  // without its text or placing.
  Object* label = panel ? child(*panel, 0) : nullptr;
  if (ui::Text* text = label ? label->getComponent<ui::Text>() : nullptr) text->text = msg;
  if (ui::RectTransform* rect = panel ? panel->getComponent<ui::RectTransform>() : nullptr) SetPosition(*rect, position);
  // Armed whatever was found above, so even an incomplete toast goes away.
  RemoveClone(*clone, time);
  return clone;
}

void ToastMessage::SetPosition(ui::RectTransform& rect, Position position) {
  switch (position) {
    case Position::top:
      rect.setAnchors({0.5f, 1.f});
      // The anchor is the top edge, so a negative y moves the panel down into the screen; at the
      // bottom edge the sign is reversed.
      rect.anchoredPosition = {0.5f, -100.f};
      break;
    case Position::bottom:
      rect.setAnchors({0.5f, 0.f});
      rect.anchoredPosition = {0.5f, 100.f};
      break;
    case Position::Middle:
      rect.setAnchors({0.5f, 0.5f});
      rect.anchoredPosition = {0.5f, 100.f};
      break;
  }
}

void ToastMessage::RemoveClone(Object& clone, Time time) {
  clone.addComponent<ToastRemoval>()->removeAfter(lifetime(time));
}

}  // namespace tf
