#include "platform/ui/PointerRouter.h"

#include <array>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TouchControl.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiTree.h"

namespace tf::ui {

namespace {

// A drag longer than this (canvas units) inside a scroll view scrolls instead of pressing.
constexpr float kScrollSlop = 24;
// How far one notch of a mouse wheel scrolls (canvas units): about a list row.
constexpr float kWheelStep = 90;

bool isRaycastTarget(const Object& o) {
  if (const Image* i = o.getComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
  if (const Text* t = o.getComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
  // Widgets that draw themselves are their own targets.
  for (const Selectable* s : {static_cast<const Selectable*>(o.getComponent<Slider>()),
                              static_cast<const Selectable*>(o.getComponent<Toggle>()),
                              static_cast<const Selectable*>(o.getComponent<Dropdown>()),
                              static_cast<const Selectable*>(o.getComponent<InputField>())})
    if (s && s->enabled()) return true;
  return false;
}

const UiElement* topmostAt(const std::vector<UiElement>& elements, Vec2 px) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    Vec2 p = toCanvas(*it->canvas, px);
    if (it->rect.contains(p) && it->clip.contains(p) && isRaycastTarget(*it->object)) return &*it;
  }
  return nullptr;
}

Selectable* selectableAbove(Object* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (Selectable* s = t->object().getComponent<Selectable>(); s && s->enabled()) return s;
  return nullptr;
}

ScrollRect* scrollAbove(Object* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (ScrollRect* s = t->object().getComponent<ScrollRect>(); s && s->enabled()) return s;
  return nullptr;
}

const UiElement* elementOf(const std::vector<UiElement>& elements, const Object* o) {
  for (const UiElement& e : elements)
    if (e.object == o) return &e;
  return nullptr;
}

void slideTo(const std::vector<UiElement>& elements, Slider& s, Vec2 px, std::vector<std::function<void()>>& later) {
  const UiElement* e = elementOf(elements, &s.object());
  if (!e) return;
  float x = toCanvas(*e->canvas, px).x;
  float w = e->rect.size().x;
  float t = w > 0 ? (x - e->rect.min.x) / w : 0;
  later.push_back([ref = Ref<Slider>(&s), t] {
    if (Slider* sl = ref.get(); sl && sl->acceptsInput()) sl->setNormalizedValue(t);
  });
}

}  // namespace


void PointerRouter::process(Scene& scene, Input* input) {
  if (!queue_.empty()) {
    std::vector<UiElement> elements = collectUiElements(scene);
    std::vector<PointerEvent> events;
    events.swap(queue_);
    for (PointerEvent& e : events) {
      if (e.normalized) e.screenPx *= screen_.sizePx;
      switch (e.kind) {
        case PointerEvent::Kind::Down:
          down(elements, scene, e.pointer, e.screenPx);
          break;
        case PointerEvent::Kind::Move:
          if (auto it = pointers_.find(e.pointer); it != pointers_.end()) move(elements, it->second, e.screenPx);
          break;
        case PointerEvent::Kind::Up:
        case PointerEvent::Kind::Cancel:
          up(elements, e.pointer, e.screenPx, e.kind == PointerEvent::Kind::Cancel);
          break;
        case PointerEvent::Kind::Wheel:
          wheel(elements, e.screenPx, e.wheel);
          continue;
        case PointerEvent::Kind::Text:
        case PointerEvent::Kind::Backspace:
        case PointerEvent::Kind::Submit:
          typing(e);
          continue;
      }
      // After every event, so a tap that starts and ends within one frame still
      // shows its key's press and release.
      updateTouchKeys(scene, input);
    }
  }
  updateTouchKeys(scene, input);  // controls may have appeared or gone under a resting finger
}

// Typing reaches whichever field has focus when its turn comes, after the presses
// before it have been handled.
void PointerRouter::typing(const PointerEvent& e) {
  later([this, kind = e.kind, text = e.text] {
    InputField* f = entry_.focused();
    if (!f) return;
    if (kind == PointerEvent::Kind::Backspace)
      f->backspace();
    else if (kind == PointerEvent::Kind::Submit)
      f->endEdit();
    else
      f->type(text);
  });
}

// The wheel scrolls the scroll view under the mouse, as dragging its content up does.
void PointerRouter::wheel(const std::vector<UiElement>& elements, Vec2 px, Vec2 notches) {
  const UiElement* hit = topmostAt(elements, px);
  if (ScrollRect* s = scrollAbove(hit ? hit->object : nullptr)) s->scrollBy(Vec2(-notches.x, -notches.y) * kWheelStep);
}

void PointerRouter::runHandlers() {
  std::vector<std::function<void()>> run;
  run.swap(handlers_);
  for (auto& fn : run) fn();
}

void PointerRouter::reset(Input* input) {
  queue_.clear();
  handlers_.clear();
  pointers_.clear();
  if (input) input->releaseAll(KeySource::Touch);
}

void PointerRouter::down(const std::vector<UiElement>& elements, Scene& scene, int64_t id, Vec2 px) {
  Pointer p;
  p.screenPx = p.downPx = px;
  if (auto old = pointers_.find(id); old != pointers_.end())  // its lift never came
    if (Selectable* s = old->second.target.get()) s->setPressed(false);

  // An open list takes the press first: choosing an entry, or closing it. A press
  // that only closes a list goes no further, as a tap beside a menu would not.
  bool closedList = false;
  for (Dropdown* d : scene.findAll<Dropdown>()) {
    if (!d->expanded()) continue;
    const UiElement* e = elementOf(elements, &d->object());
    int entry = e ? d->entryAt(e->rect, toCanvas(*e->canvas, px)) : -1;
    if (entry >= 0) {
      later([ref = Ref<Dropdown>(d), entry] {
        if (Dropdown* dd = ref.get(); dd && dd->acceptsInput()) dd->setValue(entry);
      });
      pointers_[id] = p;
      return;
    }
    if (!e || !e->rect.contains(toCanvas(*e->canvas, px))) {
      d->setExpanded(false);
      closedList = true;
    }
  }
  if (closedList) {
    pointers_[id] = p;
    return;
  }

  const UiElement* hit = topmostAt(elements, px);
  Object* hitObject = hit ? hit->object : nullptr;
  Selectable* target = selectableAbove(hitObject);
  if (InputField* focused = entry_.focused(); focused && focused != target)
    later([ref = Ref<InputField>(focused)] {
      if (InputField* f = ref.get()) f->endEdit();
    });
  p.scroll = scrollAbove(hitObject);
  if (target && target->acceptsInput()) {
    p.target = target;
    target->setPressed(true);
    target->select();
    if (auto* s = dynamic_cast<Slider*>(target)) slideTo(elements, *s, px, handlers_);
  }
  pointers_[id] = p;
}

void PointerRouter::move(const std::vector<UiElement>& elements, Pointer& p, Vec2 px) {
  Vec2 last = p.screenPx;
  p.screenPx = px;
  ScrollRect* scroll = p.scroll.get();
  const UiElement* se = scroll ? elementOf(elements, &scroll->object()) : nullptr;
  Selectable* target = p.target.get();
  if (auto* s = dynamic_cast<Slider*>(target)) {
    slideTo(elements, *s, px, handlers_);
    return;
  }
  if (!se) return;
  float scale = se->canvas->scaleFactor();
  if (!p.scrolling && glm::length(px - p.downPx) / scale > kScrollSlop) {
    p.scrolling = true;
    if (target) target->setPressed(false);
    p.target = {};
    last = p.downPx;  // the slop is part of the drag
  }
  if (p.scrolling) scroll->scrollBy(Vec2(px.x - last.x, last.y - px.y) / scale);
}

void PointerRouter::up(const std::vector<UiElement>& elements, int64_t id, Vec2 px, bool cancelled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer p = it->second;
  pointers_.erase(it);
  Selectable* target = p.target.get();
  if (!target) return;
  target->setPressed(false);
  if (cancelled) return;
  // A press counts only when the finger lifts over the widget it went down on.
  const UiElement* hit = topmostAt(elements, px);
  if (selectableAbove(hit ? hit->object : nullptr) != target) return;
  if (auto* b = dynamic_cast<Button*>(target))
    later([ref = Ref<Button>(b)] {
      if (Button* x = ref.get()) x->click();
    });
  else if (auto* t = dynamic_cast<Toggle*>(target))
    later([ref = Ref<Toggle>(t)] {
      if (Toggle* x = ref.get()) x->flip();
    });
  else if (auto* d = dynamic_cast<Dropdown*>(target))
    later([ref = Ref<Dropdown>(d)] {
      if (Dropdown* x = ref.get()) x->setExpanded(!x->expanded());
    });
  else if (auto* f = dynamic_cast<InputField*>(target))
    later([ref = Ref<InputField>(f)] {
      if (InputField* x = ref.get()) x->focus();
    });
}

void PointerRouter::updateTouchKeys(Scene& scene, Input* input) {
  // With no finger down and nothing held since the last pass, every control and touch
  // key is already let go: the pass over every component of the scene (as costly as
  // the rest of a headless frame outside the physics step) would change nothing.
  if (pointers_.empty() && !touchHeld_) return;
  std::array<bool, kKeyCount> held{};
  // Every frame while riding: walk the components in place rather than gather a list.
  for (Component* comp : scene.components()) {
    auto* c = dynamic_cast<TouchControl*>(comp);
    if (!c || c->destroyPending() || !c->object().activeInHierarchy()) continue;
    bool on = false;
    const RectTransform* rt = c->object().getComponent<RectTransform>();
    const Canvas* canvas = rootCanvasOf(c->object());
    if (c->hasKey() && c->enabled() && rt && canvas && canvas->enabled()) {
      UiRect r = rt->rect();
      for (const auto& [id, p] : pointers_)
        if (r.contains(toCanvas(*canvas, p.screenPx))) on = true;
    }
    c->setHeld(on);
    if (on) held[static_cast<int>(c->key)] = true;
  }
  touchHeld_ = !pointers_.empty();
  if (!input) return;
  for (int k = 0; k < kKeyCount; ++k) input->setKey(static_cast<Key>(k), held[k], KeySource::Touch);
}

}  // namespace tf::ui
