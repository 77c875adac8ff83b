#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bike/Motorcycle_Controller.h"
#include "bike/Register.h"
#include "levelplay/Checkpoint.h"
#include "levelplay/GameManager.h"
#include "levelplay/Register.h"
#include "levelplay/ScoreStats.h"
#include "levelplay/TimerCount.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Install.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Install.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Install.h"
#include "platform/store/Store.h"
#include "platform/tween/Install.h"
#include "platform/ui/Install.h"
#include "props/Register.h"
#include "props/SmoothFollow.h"
#include "services/AdsManager.h"
#include "services/Register.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RecordingServices.h"

namespace tf {

// A level built in code: the controller with its panels, race clock, score keeper, one
// checkpoint at the start, a follow camera and a bare bike template (a controller and
// its rider's inner body, no simulated bodies) spawned at the start point.
struct LevelFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  Runtime rt{7};
  std::filesystem::path dataDir;
  Store* store = nullptr;
  EventLog* events = nullptr;
  RecordingScenes* scenes = nullptr;
  Scene* level = nullptr;
  GameManager* gm = nullptr;
  TimerCount* timer = nullptr;
  ScoreStats* stats = nullptr;
  Checkpoint* startCheckpoint = nullptr;
  SmoothFollow* follow = nullptr;
  Object* controls = nullptr;
  std::vector<Object*> tutorial;

  void SetUp() override {
    rt.log().setEcho(false);
    test::installHeadlessGame(rt);
    const RecordedServices recorded = installRecordedServices(rt, "tf_levelplay_");
    dataDir = recorded.dataDir;
    store = recorded.store;
    events = recorded.events;
    scenes = recorded.scenes;
    // Class-level state as a fresh run of the program has it.
    GameManager::CountFail = 0;
    Checkpoint::lastPoint = {};
    Motorcycle_Controller::score = 0;
  }
  void TearDown() override {
    rt.unloadScene();
    std::filesystem::remove_all(dataDir);
  }

  static Asset<Template> bikeTemplate(const std::string& name) {
    auto t = parseTemplate(R"({"object": {"name": ")" + name + R"(", "components": [{"type": "Motorcycle_Controller",
        "Bodyinner": "@inner"}], "children": [{"id": "inner", "name": "Bodyinner", "position": [0, 1, 0]}]}})",
                           "tests/" + name + ".json");
    return Asset<Template>(t, t->path);
  }

  // A silent clip that knows its length, as clips do without an output device.
  static Asset<AudioClip> clip(const std::string& name, float seconds = 5) {
    const int rate = 22050;
    return Asset<AudioClip>(
        std::make_shared<AudioClip>(1, rate, static_cast<int64_t>(seconds * rate), nullptr), "sounds/" + name + ".wav");
  }

  Object& hidden(const std::string& name) {
    Object& o = level->createObject(name);
    o.setActive(false);
    return o;
  }

  // Builds the level; its components start on the first frame.
  void buildLevel(int tutorialElements = 5) {
    level = &rt.newScene("Level0");
    Object& start = level->createObject("Start");
    start.transform().setPosition(Vec3(2, 1, 0));
    Object& end = level->createObject("End");
    end.transform().setPosition(Vec3(102, 2, 0));
    Object& camera = level->createObject("Main Camera");
    Camera* cam = camera.addComponent<Camera>();
    follow = camera.addComponent<SmoothFollow>();
    Object& audio = level->createObject("Extra Audio");
    AudioSource* extra = audio.addComponent<AudioSource>();
    extra->playOnAwake = false;

    Object& manager = level->createObject("GameManager");
    gm = manager.addComponent<GameManager>();
    gm->Bikes = {bikeTemplate("BikeA"), bikeTemplate("BikeB")};
    gm->StartPoint = &start;
    gm->EndPoint = &end;
    gm->Maincamera = cam;
    gm->ExtraAudioSource = extra;
    gm->LifeCount = 4;
    controls = &hidden("Controls");
    gm->Controls = controls;
    gm->ResetButton = &hidden("ResetButton");
    gm->CompletePannel = &hidden("CompletePannel");
    gm->FailPannel = &hidden("FailPannel");
    gm->PausePannel = &hidden("PausePannel");
    gm->LoadingPannel = &hidden("LoadingPannel");
    for (int i = 0; i < tutorialElements; ++i) {
      tutorial.push_back(&hidden("Tutorial" + std::to_string(i)));
      gm->TutorialImage.push_back(tutorial.back());
    }
    timer = level->createObject("Timer").addComponent<TimerCount>();
    stats = level->createObject("Score").addComponent<ScoreStats>();
    Object& cp = level->createObject("Checkpoint0");
    cp.transform().setPosition(Vec3(2, 1, 0));
    startCheckpoint = cp.addComponent<Checkpoint>();
  }

  Object& checkpointAt(const std::string& name, Vec3 position) {
    Object& cp = level->createObject(name);
    cp.transform().setPosition(position);
    cp.addComponent<Checkpoint>();
    return cp;
  }

  // A collider of the given tag, to touch triggers with.
  Collider& toucher(const std::string& tag) {
    Object& o = level->createObject("Toucher " + tag);
    o.setTag(tag);
    return *o.addComponent<BoxCollider>();
  }

  // Whole frames covering `seconds` of unscaled time.
  void simulate(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) rt.frame(kFrame);
  }

  bool shown(const ObjectRef& o) const { return o && o->activeSelf(); }
  bool logged(const std::string& line) {
    const auto& lines = rt.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  int loggedCount(const std::string& line) {
    const auto& lines = rt.log().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The analytics name of one of the level's events for the level played.
  std::string event(const std::string& name, int level = 0) const {
    return "level_started_" + name + "_" + std::to_string(level);
  }
  Motorcycle_Controller* bikeInPlay() const {
    Object* p = gm->Player.get();
    return p ? p->getComponent<Motorcycle_Controller>() : nullptr;
  }
};

// The same world reading the assembled content folder: scenes and templates as the game has them.
struct LevelContentFixture : LevelFixture {
  void SetUp() override {
    LevelFixture::SetUp();
    installContent(rt, TF_CONTENT_DIR);
    if (auto* layers = rt.service<PhysicsLayers>())
      rt.service<ContentConfig>()->layerIndex = [layers](const std::string& n) { return layers->indexOf(n); };
  }
  // Loads the scene, runs its first frame and takes its level controller.
  void load(const std::string& name) {
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow(name, &error)) << error;
    rt.frame(kFrame);
    gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
  }
};

}  // namespace tf
