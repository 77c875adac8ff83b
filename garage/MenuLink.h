#pragma once
#include <string>

namespace tf {
class Scene;
}

// The main menu and its sound manager are built on top of the shop (the menu opens it
// and owns its back button), so the shop reaches them by their registered class names
// and reflected members rather than through their headers. Each call is skipped
// silently when the scene has no such controller, as the shop does when run alone.
namespace tf::garage {

// The menu's own Loading state: its LoadingPannel shown, its `state` set to Loading and
// its UpdateUi called, which goes on to the bike garage.
void enterMenuLoading(Scene& scene);

// Plays a sound-table entry ("Button", "Back") flat through the scene's sound manager.
void playMenuSound(Scene& scene, const std::string& name);

}  // namespace tf::garage
