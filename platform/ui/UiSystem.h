#pragma once
#include "platform/core/System.h"

namespace tf::ui {

class PointerRouter;
struct UiScreen;

// The UI's part in the frame: pointers are routed at the input step (after the
// event pump), their handlers run at the UI-events step.
class UiSystem : public System {
 public:
  UiSystem(PointerRouter& router, UiScreen& screen) : router_(router), screen_(screen) {}
  void pollInput(Runtime& runtime) override;
  void uiEvents(Scene& scene) override;
  void sceneUnloading(Scene& scene) override;

 private:
  PointerRouter& router_;
  UiScreen& screen_;
};

}  // namespace tf::ui
