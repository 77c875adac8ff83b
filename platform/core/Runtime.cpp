#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentError.h"

namespace tf {

Runtime::Runtime(uint64_t seed) : random_(seed) {}

Runtime::~Runtime() { unloadScene(); }

void Runtime::loadScene(const std::string& nameOrAlias) { pendingLoad_ = nameOrAlias; }

void Runtime::loadScene(int buildIndex) {
  std::string name = source_ ? source_->nameAt(buildIndex) : std::string();
  if (name.empty()) {
    log_.write("Scene load failed: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = name;
}

bool Runtime::loadSceneNow(const std::string& nameOrAlias, std::string* error) {
  auto fail = [&](const std::string& why) {
    log_.write("Scene load failed: " + why);
    if (error) *error = why;
    return false;
  };
  if (!source_) return fail("no scene source");
  std::string name = source_->resolve(nameOrAlias);
  if (name.empty()) return fail("no scene named \"" + nameOrAlias + "\" in the build order");
  std::unique_ptr<Scene> next;
  try {
    next = source_->build(*this, name);
  } catch (const ContentError& e) {
    return fail(e.what());
  } catch (const std::exception& e) {
    return fail(name + ": " + e.what());
  }
  setScene(std::move(next));
  return true;
}

void Runtime::unloadScene() {
  if (!scene_) return;
  for (auto& s : systems_) s->sceneUnloading(*scene_);
  scene_.reset();
}

Scene& Runtime::setScene(std::unique_ptr<Scene> scene) {
  unloadScene();
  scene_ = std::move(scene);
  fixedAccumulator_ = 0;
  for (auto& s : systems_) s->sceneLoaded(*scene_);
  scene_->endBatch();  // built scenes arrive with their batch open
  return *scene_;
}

Scene& Runtime::newScene(const std::string& name) {
  auto s = std::make_unique<Scene>(*this, name, -1);
  s->beginBatch();
  return setScene(std::move(s));
}

// One frame, in this order (tests/core/FrameOrderTest.cpp holds it):
//  1. input is polled (keys, touches, accelerometer, UI pointer);
//  2. fixed steps: scaled time is accumulated and, for every 0.02 s of it: start for
//     components that have not started, fixedUpdate of all, one physics step of 0.02 s,
//     trigger callbacks (enter, stay, exit);
//  3. start for components that have not started;
//  4. UI events (clicks, value changes) call their handlers;
//  5. update of all active, enabled components, in creation order;
//  6. routines and delayed calls whose wait is over resume;
//  7. tweens, animators and particles advance;
//  8. lateUpdate of all;
//  9. draw (windowed/offscreen only);
// 10. end of frame: pending destructions (onDestroy), then a pending scene load.
void Runtime::frame(float dt) {
  Time& t = time_;
  t.frameCount++;
  float unscaled = std::clamp(dt, 0.f, Time::kMaxDeltaTime);
  t.unscaledDeltaTime = unscaled;
  t.unscaledTime += unscaled;
  float scaled = unscaled * t.timeScale;
  t.smoothDeltaTime = t.frameCount == 1 ? scaled : t.smoothDeltaTime + 0.2f * (scaled - t.smoothDeltaTime);

  for (auto& s : systems_) s->pollInput(*this);  // 1

  fixedSteps(scaled);  // 2

  t.deltaTime = scaled;
  t.time += scaled;
  if (Scene* s = scene_.get()) {
    s->runStarts();                                    // 3
    for (auto& sys : systems_) sys->uiEvents(*s);      // 4
    s->runUpdate();                                    // 5
    scheduler_.run(t.time, t.frameCount);              // 6
    for (auto& sys : systems_) sys->advance(*s, scaled);  // 7
    s->runLateUpdate();                                // 8
    for (auto& sys : systems_) sys->draw(*s);          // 9
  }
  endOfFrame();  // 10
}

void Runtime::fixedSteps(float scaledDt) {
  Time& t = time_;
  fixedStepsLastFrame_ = 0;
  fixedAccumulator_ += scaledDt;
  const double step = t.fixedDeltaTime;
  // The tolerance keeps 0.02-second steps from slipping a frame through rounding.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    Scene* s = scene_.get();
    if (!s) continue;
    t.inFixedStep = true;
    t.fixedTime += step;
    float saved = t.deltaTime;
    double savedTime = t.time;
    t.deltaTime = t.fixedDeltaTime;
    t.time = t.fixedTime;
    s->runStarts();
    s->runFixedUpdate();
    for (auto& sys : systems_) sys->physicsStep(*s, t.fixedDeltaTime);
    t.deltaTime = saved;
    t.time = savedTime;
    t.inFixedStep = false;
    ++fixedStepsLastFrame_;
  }
}

void Runtime::endOfFrame() {
  if (scene_) scene_->flushDestroyed();
  for (auto& s : systems_) s->endFrame(*this);
  if (pendingLoad_) {
    std::string name = *pendingLoad_;
    pendingLoad_.reset();
    loadSceneNow(name);
  }
}

int sendMessage(Object& target, const std::string& operation, const Json* argument) {
  int called = 0;
  // Copy: a handler may add or remove components of the target. The usual few fit on
  // the stack, so a call made on every tick of an effect allocates nothing.
  constexpr size_t kOnStack = 16;
  Component* onStack[kOnStack];
  std::vector<Component*> onHeap;
  const auto& all = target.components();
  Component** list = onStack;
  if (all.size() > kOnStack) {
    onHeap.resize(all.size());
    list = onHeap.data();
  }
  const size_t count = all.size();
  for (size_t i = 0; i < count; ++i) list[i] = all[i].get();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->destroyPending() || !c->classInfo()) continue;
    if (const OperationInfo* op = c->classInfo()->operation(operation)) {
      op->call(*c, argument);
      ++called;
    }
  }
  return called;
}

}  // namespace tf
