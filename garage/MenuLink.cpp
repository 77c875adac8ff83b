/*
 * Reaches the menu and the sound manager by class name, looking them up afresh on each call, so no
 * pointer to either is kept between scenes.
 */
#include "garage/MenuLink.h"

#include "garage/NamedController.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace tf::garage {

namespace {

// MainMenuManager's State value Loading.
constexpr int kMenuLoading = 9;

}  // namespace

// The state is set before UpdateUi is called, because that call passes no argument and the state
// is what tells it where to go.
void enterMenuLoading(Scene& scene) {
  Component* menu = scene.findFirst("MainMenuManager");
  if (!menu) return;
  if (Object* panel = named::objectIn(*menu, "LoadingPannel")) panel->setActive(true);
  named::set(*menu, "state", Json(kMenuLoading));
  named::call(*menu, "UpdateUi");
}

void playMenuSound(Scene& scene, const std::string& name) {
  Component* sounds = scene.findFirst("SoundManager");
  if (!sounds) return;
  Json argument = name;
  named::call(*sounds, "PlaySound", &argument);
}

}  // namespace tf::garage
