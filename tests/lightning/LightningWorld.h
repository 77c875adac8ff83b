#pragma once
// A headless world with the lightning effect: the built content folder (moulds,
// textures, sounds), the null renderer and audio, and a source made from the game's
// own source template with the fields a test gives it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "lightning/Register.h"
#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_LightningSource.h"
#include "lightning/X_LB_Segment.h"
#include "lightning/X_LB_Sounds.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Runtime.h"
#include "platform/render/Install.h"

namespace tf::test {

constexpr float kFrame = 1.f / 60;  // s

struct LightningWorld {
  Runtime rt{5};
  Scene* scene = nullptr;

  LightningWorld() {
    rt.log().setEcho(false);
    installContent(rt, TF_CONTENT_DIR);
    installRender(rt, DisplayOptions{});
    installAudio(rt, AudioBackendKind::Null);
    installAnim(rt);
    registerLightning(rt);
    scene = &rt.newScene("Lightning");
  }
  ~LightningWorld() { rt.unloadScene(); }

  // A root object at `at`; sources name their targets by path ("/T1").
  Object& point(const std::string& name, Vec3 at) {
    Object& o = scene->createObject(name);
    o.transform().setPosition(at);
    return o;
  }

  // A source at `at` from the game's template. Without a word from the test it ticks 60
  // times a second, keeps its own look (CUSTOM), has 10 m segments and sprouts nothing.
  X_LB_LightningSource& source(Json fields = Json::object(), Vec3 at = Vec3(0)) {
    Json settings = {{"presets", "CUSTOM"}, {"framerate", 60},     {"segmentSize", 10},
                     {"branchAmount", 0},   {"soundOn", false},    {"flickeringStrength", 1},
                     {"lightSize", 20},     {"fadeEffect", true},  {"streamingSpeed", 1}};
    settings.update(fields);
    Json overrides = Json::object();
    for (auto it = settings.begin(); it != settings.end(); ++it)
      overrides["X_LB_LightningSource." + it.key()] = it.value();
    Template t{"tests/lightning/Source.json",
               std::make_shared<const Json>(Json{{"template", "templates/lightning/LightningSource"},
                                                 {"name", "Source"},
                                                 {"position", {at.x, at.y, at.z}},
                                                 {"overrides", overrides}})};
    Object* o = instantiate(*scene, t);
    if (!o) throw std::runtime_error("the source template did not build");
    return *o->getComponent<X_LB_LightningSource>();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kFrame);
  }
};

inline size_t segmentsIn(const X_LB_LightningSource& s, size_t bolt) {
  return bolt < s.allBolts.size() ? s.allBolts[bolt]->allSegmentsInBolt.size() : 0;
}

}  // namespace tf::test
