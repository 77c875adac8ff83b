#include "garage/MenuLink.h"

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

namespace tf::garage {

namespace {

// MainMenuManager's State value Loading.
constexpr int kMenuLoading = 9;

void callOperation(Component& target, const char* name, const Json* argument) {
  if (const OperationInfo* op = target.classInfo()->operation(name))
    if (op->takesArgument == (argument != nullptr)) op->call(target, argument);
}

}  // namespace

void enterMenuLoading(Scene& scene) {
  Component* menu = scene.findFirst("MainMenuManager");
  if (!menu) return;
  const ClassInfo& info = *menu->classInfo();
  if (const FieldInfo* panel = info.field("LoadingPannel")) {
    // An object field writes itself out as the object's path.
    Json path = panel->write(menu);
    if (Object* o = path.is_string() ? scene.find(path.get<std::string>()) : nullptr) o->setActive(true);
  }
  if (const FieldInfo* state = info.field("state")) {
    NullFieldReader reader;
    state->read(menu, Json(kMenuLoading), reader);
  }
  callOperation(*menu, "UpdateUi", nullptr);
}

void playMenuSound(Scene& scene, const std::string& name) {
  Component* sounds = scene.findFirst("SoundManager");
  if (!sounds) return;
  Json argument = name;
  callOperation(*sounds, "PlaySound", &argument);
}

}  // namespace tf::garage
