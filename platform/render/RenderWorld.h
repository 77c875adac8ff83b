#pragma once
#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"

namespace tf {

class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class TextMesh;
class RenderSettings;

// What a scene has to draw: its active, enabled render components, kept up to date
// by their onEnable/onDisable so that a frame walks short lists and allocates nothing.
class RenderWorld : public SceneExtension {
 public:
  explicit RenderWorld(Scene&) {}

  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Light*> lights;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<TextMesh*> texts;
  std::vector<RenderSettings*> settings;

  template <class T>
  static void add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
};

}  // namespace tf
