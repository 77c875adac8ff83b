/*
 * Builds the stage for the UI tests and reads back what the widgets did. Pointer events are pushed
 * into the router and wait there until rt.frame() handles them; a widget then runs its UiCalls,
 * which look up operations by name on the Recorder and leave one string each in calls. Tests
 * compare that list, so it shows the order, the arguments and the absence of calls. Other SDL
 * input goes through the SdlEvents service.
 */
#pragma once
// A runtime with input and UI installed, a 1920 x 1080 canvas and helpers that
// place elements on it; a Recorder component notes every call it receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/SdlEvents.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Install.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace tf {

class Recorder : public Component {
 public:
  std::vector<std::string> calls;
  void A() { calls.push_back("A"); }
  void B() { calls.push_back("B"); }
  void Take(int n) { calls.push_back("Take " + std::to_string(n)); }
  // std::to_string prints six decimals, so 0.5 is noted as "TakeFloat 0.500000".
  void TakeFloat(float v) { calls.push_back("TakeFloat " + std::to_string(v)); }
  void TakeBool(bool b) { calls.push_back(b ? "TakeBool on" : "TakeBool off"); }
  void TakeText(std::string s) { calls.push_back("TakeText " + s); }
  // A UiCall finds its operation by these strings, not by the C++ names.
  static void describe(ClassBuilder<Recorder>& c) {
    c.op("A", &Recorder::A)
        .op("B", &Recorder::B)
        .op("Take", &Recorder::Take)
        .op("TakeFloat", &Recorder::TakeFloat)
        .op("TakeBool", &Recorder::TakeBool)
        .op("TakeText", &Recorder::TakeText);
  }
};

class UiFixture : public ::testing::Test {
 protected:
  // SdlEvents comes first because both installers take listeners from it.
  UiFixture() {
    rt.log().setEcho(false);
    SdlEvents& events = rt.provide(std::make_unique<SdlEvents>());
    installInput(rt, events.listen());
    installUi(rt, events.listen());
    rt.types().add<Recorder>("Recorder");
    scene = &rt.newScene("UiTest");
    canvasObject = &scene->createObject("Canvas");
    canvas = canvasObject->addComponent<ui::Canvas>();
    Object& r = scene->createObject("Recorder");
    recorder = r.addComponent<Recorder>();
  }

  // An element pinned at `center` (canvas units, y up) with the given size.
  Object& element(const std::string& name, Vec2 center, Vec2 size, Object* parent = nullptr) {
    Object& o = scene->createObject(name, &(parent ? parent : canvasObject)->transform());
    // This local rt hides the Runtime member of the same name.
    auto* rt = o.addComponent<ui::RectTransform>();
    // Both anchors sit on the parent's lower-left corner, so center is an offset from there.
    rt->anchorMin = rt->anchorMax = Vec2(0, 0);
    rt->anchoredPosition = center;
    rt->sizeDelta = size;
    return o;
  }

  ui::UiCall call(const std::string& op, std::optional<Json> arg = std::nullopt) {
    // A null argument lets the widget's own value through; a stored one replaces it.
    return {ObjectRef(recorder->object()), op, arg ? std::make_shared<const Json>(std::move(*arg)) : nullptr};
  }

  ui::PointerRouter& pointers() { return *rt.service<ui::PointerRouter>(); }
  // A pointer event at canvas point p (the screen is the reference 1920 x 1080).
  void pointer(ui::PointerEvent::Kind kind, Vec2 p, int64_t id = 1) {
    // The canvas has y up and the screen y down: canvas y 700 becomes 380.
    pointers().push(ui::pointerEvent(kind, id, Vec2(p.x, 1080 - p.y)));
  }
  void tap(Vec2 p, int64_t id = 1) {
    pointer(ui::PointerEvent::Kind::Down, p, id);
    pointer(ui::PointerEvent::Kind::Up, p, id);
    rt.frame(1 / 60.f);
  }

  Runtime rt{7};
  Scene* scene = nullptr;
  Object* canvasObject = nullptr;
  ui::Canvas* canvas = nullptr;
  Recorder* recorder = nullptr;
};

}  // namespace tf
