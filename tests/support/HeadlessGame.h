#pragma once
// The platform modules and game components a headless test world needs, installed in
// the game's own order (input first; tweens before animators in the advance step).
#include "bike/Register.h"
#include "levelplay/Register.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/core/Runtime.h"
#include "platform/input/Install.h"
#include "platform/physics/Install.h"
#include "platform/render/Install.h"
#include "platform/tween/Install.h"
#include "platform/ui/Install.h"
#include "props/Register.h"
#include "services/Register.h"

namespace tf::test {

inline void installHeadlessGame(Runtime& rt) {
  installInput(rt);
  installPhysics(rt);
  installTween(rt);
  installAnim(rt);
  installAudio(rt, AudioBackendKind::Null);
  installRender(rt, DisplayOptions{});
  installUi(rt);
  registerServices(rt);
  registerBike(rt);
  registerProps(rt);
  registerLevelplay(rt);
}

}  // namespace tf::test
