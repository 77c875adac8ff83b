#include "platform/app/Platform.h"

#include <memory>

#include "platform/ads/Install.h"
#include "platform/analytics/Install.h"
#include "platform/anim/Install.h"
#include "platform/anim/RenderProperties.h"
#include "platform/app/DataDir.h"
#include "platform/app/EventPump.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/SdlEvents.h"
#include "platform/app/WebPage.h"
#include "platform/audio/Install.h"
#include "platform/calendar/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/Install.h"
#include "platform/physics/Install.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Install.h"
#include "platform/render/Quality.h"
#include "platform/tween/Install.h"
#include "platform/ui/Install.h"
#include "platform/ui/Press.h"

namespace tf {

void installPlatform(Runtime& runtime, const CommandLine& cl, ScriptHost& host) {
  // Order matters: systems take part in each frame step in the order installed
  // (input first; tweens before animators before particles in the advance step).
  // SDL's events reach the modules that listen in the order they were installed.
  SdlEvents& events = runtime.provide(std::make_unique<SdlEvents>());
  installInput(runtime, events.listen());
  runtime.addSystem(std::make_unique<EventPump>(events));
  installPhysics(runtime);
  installTween(runtime);
  installAnim(runtime);
  installAudio(runtime, cl.mode == RunMode::Headless ? AudioBackendKind::Null : AudioBackendKind::OpenAl);
  DisplayOptions display;
  display.mode = cl.mode == RunMode::Windowed    ? DisplayMode::Windowed
                 : cl.mode == RunMode::Offscreen ? DisplayMode::Offscreen
                                                 : DisplayMode::Headless;
  display.width = cl.width;
  display.height = cl.height;
  // A window starts at the level its device manages; offscreen pictures do not depend on
  // the machine that draws them.
  if (cl.quality)
    display.quality = *cl.quality;
  else if (cl.mode == RunMode::Windowed)
    display.quality = kQualityForDevice;
  installRender(runtime, display, events.listen());
  addRenderProperties(runtime);  // clips may animate material colours
  installUi(runtime, events.listen());
  installAnalytics(runtime, dataDirectory(cl.dataDir));
  installAds(runtime);
  installCalendar(runtime);
  auto pages = std::make_unique<WebPages>();
  pages->mayOpen = cl.mode == RunMode::Windowed;
  runtime.provide(std::move(pages));

  // Scene files name layers; the physics table knows them.
  if (auto* layers = runtime.service<PhysicsLayers>())
    if (auto* content = runtime.service<ContentConfig>())
      content->layerIndex = [layers](const std::string& name) { return layers->indexOf(name); };

  host.press = [](Object& element, std::string& error) { return pressUiElement(element, error); };
  Input* input = runtime.service<Input>();
  host.setKey = [input](const std::string& key, bool down) { return input->setKey(key, down, KeySource::Script); };
  // A script that tilts plays a phone, so tilt steering has a sensor to follow.
  host.setTilt = [input](float x) {
    Vec3 t = input->tilt();
    t.x = x;
    input->setTilt(t);
    input->setTiltSensor(true);
  };
}

}  // namespace tf
