#include "platform/app/Platform.h"

#include "platform/app/ScriptPlayer.h"
#include "platform/app/Ticker.h"
#include "platform/audio/Install.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/Install.h"
#include "platform/tween/Install.h"

namespace tf {

void installPlatform(Runtime& runtime, const CommandLine& cl, ScriptHost& host) {
  // Order matters: systems take part in each frame step in the order installed
  // (input first; tweens before animators before particles in the advance step).
  installInput(runtime);
  installTween(runtime);
  installAudio(runtime, cl.mode == RunMode::Headless ? AudioBackendKind::Null : AudioBackendKind::OpenAl);
  runtime.types().add<Ticker>("Ticker");

  Input* input = runtime.service<Input>();
  host.setKey = [input](const std::string& key, bool down) { return input->setKey(key, down, KeySource::Script); };
  host.setTilt = [input](float x) {
    Vec3 t = input->tilt();
    t.x = x;
    input->setTilt(t);
  };
}

}  // namespace tf
