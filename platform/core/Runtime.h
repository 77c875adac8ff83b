#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace tf {

// Supplies scenes by name or build index (the content module reads them from files).
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Alias resolution ("Mainmenu" -> "MainMenu"); empty when no such scene exists.
  virtual std::string resolve(const std::string& nameOrAlias) const = 0;
  virtual std::string nameAt(int buildIndex) const = 0;  // empty when out of range
  virtual int buildIndexOf(const std::string& name) const = 0;
  virtual int sceneCount() const = 0;
  // Builds every object and field of the scene without waking anything.
  // Throws ContentError; then nothing of the new scene remains.
  virtual std::unique_ptr<Scene> build(Runtime& runtime, const std::string& name) = 0;
};

// One running game: time, log, randomness, reflection, the active scene, the
// platform modules' systems and services, and the frame loop.
class Runtime {
 public:
  explicit Runtime(uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  TypeRegistry& types() { return types_; }
  const TypeRegistry& types() const { return types_; }
  Scheduler& scheduler() { return scheduler_; }
  AssetCache& assets() { return assets_; }

  // Systems take part in the frame in the order they were added.
  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  // Services are the platform's shared objects (input state, store, audio device...).
  template <class T>
  T& provide(std::unique_ptr<T> service) {
    T& ref = *service;
    services_[typeid(T)] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  void setSceneSource(std::unique_ptr<SceneSource> source) { source_ = std::move(source); }
  SceneSource* sceneSource() const { return source_.get(); }
  Scene* scene() const { return scene_.get(); }
  // Loads at the end of the current frame. A scene that fails to build is logged
  // and the current scene goes on.
  void loadScene(const std::string& nameOrAlias);
  void loadScene(int buildIndex);
  // Immediate load (start-up, tests). Returns false with the error logged and in *error.
  bool loadSceneNow(const std::string& nameOrAlias, std::string* error = nullptr);
  // Installs a scene built in code (tests, tools) and wakes it.
  Scene& setScene(std::unique_ptr<Scene> scene);
  Scene& newScene(const std::string& name = "Untitled");
  void unloadScene();

  // One frame of unscaled length dt (seconds), in the order above the loop.
  void frame(float dt);
  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void fixedSteps(float scaledDt);
  void endOfFrame();

  Time time_;
  Log log_;
  Random random_;
  TypeRegistry types_;
  Scheduler scheduler_{log_};
  AssetCache assets_;
  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::unique_ptr<SceneSource> source_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingLoad_;
  double fixedAccumulator_ = 0;
  int fixedStepsLastFrame_ = 0;
  bool quitRequested_ = false;
};

// Calls the named operation on every component of the object that has it; silent
// when none has it. Returns how many were called.
int sendMessage(Object& target, const std::string& operation, const Json* argument = nullptr);

}  // namespace tf
