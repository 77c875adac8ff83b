/*
 * Gives a test a running menu whose saves, events, scene loads and sounds can be read back.
 * SetUp() installs the platform modules, registers the component types and then puts recording
 * services and a manual clock in place. A test first writes saved values to the store, then calls
 * build() or launchAgain(), and moves time on with frames() or simulate(). The query helpers read
 * the panels, the voices and the log, and those that use the panels or the scene need build() to
 * have run. TearDown() unloads the scene and deletes the data directory.
 */
#pragma once
// The main menu built in code: the controller with its fourteen panels and widgets, a
// daily-reward calendar on a clock the test moves, a sound manager whose voices are
// watched, the ad component, and a stand-in for the outfit shop's controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bike/Register.h"
#include "frontend/MainMenuManager.h"
#include "frontend/Register.h"
#include "frontend/SoundManager.h"
#include "garage/Register.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Install.h"
#include "platform/audio/Install.h"
#include "platform/calendar/CalendarClock.h"
#include "platform/calendar/Install.h"
#include "platform/content/Install.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/Install.h"
#include "platform/render/Camera.h"
#include "platform/render/Install.h"
#include "platform/store/Store.h"
#include "platform/tween/Install.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Install.h"
#include "services/AdsManager.h"
#include "services/Register.h"
#include "tests/frontend/HeardSounds.h"
#include "tests/support/RecordingServices.h"

namespace tf {

// One rider as the shop lists it. build() adds two, each pointing at an object with its own
// Animator.
struct ShopCharacter {
  std::string CharacterType;
  ObjectRef Character;
  static void describeRecord(Fields<ShopCharacter>& f) {
    f.field("CharacterType", &ShopCharacter::CharacterType).field("Character", &ShopCharacter::Character);
  }
};

// The shop's camera pose. PlayerCameraAngle is used as a position despite its name. The strings
// below are the names the fields are described under, so their spelling, odd or not, has to stay.
struct ShopCameraAngles {
  Vec3 PlayerCameraAngle{0, 1.5f, 4};
  Vec3 PlayerCameraRotation{5, 180, 0};
  Vec3 SelectItemCameraRotaion{10, 170, 0};
  float Player_FOV = 40;
  static void describeRecord(Fields<ShopCameraAngles>& f) {
    f.field("PlayerCameraAngle", &ShopCameraAngles::PlayerCameraAngle)
        .field("PlayerCameraRotation", &ShopCameraAngles::PlayerCameraRotation)
        .field("SelectItemCameraRotaion", &ShopCameraAngles::SelectItemCameraRotaion)
        .field("Player_FOV", &ShopCameraAngles::Player_FOV);
  }
};

// Stands in for the outfit shop's controller: what the menu reads and calls of it,
// described under the controller's class name, and a note of every call.
class StandInShop : public Component {
 public:
  // The names given to TF_ENUM further down are looked up by value, so both lists must keep the
  // same order: Gloves is 1 and finds the second name.
  enum class SelectedState { PlayerSelection, Gloves, Helmet, Jackets, Boots, Pants, FullDress, VehicleSelection, Loading };
  SelectedState State = SelectedState::PlayerSelection;
  int PlayerCounter = 0;
  std::vector<ShopCharacter> _characterSelection;
  Ref<Camera> MainCameraPlayerSelection;
  ShopCameraAngles _CameraAngle;
  // Holds the calls in the order they came, so tests can check the sequence as well as the fact;
  // UpdateUi() also notes the state it saw.
  std::vector<std::string> calls;

  void GetLedger() { calls.push_back("GetLedger"); }
  void UpdateUi();

  static void describe(ClassBuilder<StandInShop>& c) {
    c.field("State", &StandInShop::State)
        .field("PlayerCounter", &StandInShop::PlayerCounter)
        .field("_characterSelection", &StandInShop::_characterSelection)
        .field("MainCameraPlayerSelection", &StandInShop::MainCameraPlayerSelection)
        .field("_CameraAngle", &StandInShop::_CameraAngle)
        .op("GetLedger", &StandInShop::GetLedger)
        .op("UpdateUi", &StandInShop::UpdateUi);
  }
};

}  // namespace tf

TF_ENUM(tf::StandInShop::SelectedState, "PlayerSelection", "Gloves", "Helmet", "Jackets", "Boots", "Pants", "FullDress",
        "VehicleSelection", "Loading");

namespace tf {

// Defined below TF_ENUM because the body needs the names declared there, and inline because a
// header may be included in more than one source.
inline void StandInShop::UpdateUi() {
  calls.push_back("UpdateUi " + EnumNames<SelectedState>::names()[static_cast<size_t>(State)]);
}

using State = MainMenuManager::State;
using PreviousState = MainMenuManager::PreviousState;

// Googletest makes a new fixture for each test, so the runtime, the recorded lists and a quit
// request do not carry over to the next one.
struct MenuFixture : ::testing::Test {
  static constexpr float kFrame = 1.f / 60.f;
  // Noon leaves twelve hours on either side before the calendar's day changes.
  static constexpr int64_t kNoon = 20000 * kSecondsPerDay + 12 * 3600;

  // Declared first and so destroyed last, after the assets held by the members below.
  Runtime rt{3};
  std::filesystem::path dataDir;
  // These pointers own nothing. SetUp() fills in the services, build() the scene objects, and
  // until then they are null.
  Store* store = nullptr;
  EventLog* events = nullptr;
  RecordingScenes* scenes = nullptr;
  test::HeardSounds* heard = nullptr;
  ManualClock* clock = nullptr;
  Scene* scene = nullptr;
  MainMenuManager* menu = nullptr;
  SoundManager* sound = nullptr;
  StandInShop* shop = nullptr;
  // Read once, in SetUp(), so a derived fixture must set it before that runs.
  bool realShop = false;  // the outfit shop's own components instead of the stand-in (the content tests)
  Animator* character = nullptr;
  Object* shopCamera = nullptr;
  DailyCalendar* calendar = nullptr;
  std::map<std::string, Object*> panels;
  // Sounds are told apart by the clip's address, so each one needs a clip object of its own.
  Asset<AudioClip> buttonClip = clip("button", 0.2f), backClip = clip("back", 0.2f);
  Asset<AudioClip> menuTrack = clip("menu", 30), shopTrack = clip("shop", 30);
  std::vector<Asset<ui::Sprite>> small = pictures("small"), large = pictures("large");

  void SetUp() override {
    rt.log().setEcho(false);
    installInput(rt);
    installTween(rt);
    installAnim(rt);
    auto voices = std::make_unique<test::HeardSounds>();
    // The pointer is taken before the backend moves into installAudio(); afterwards the unique_ptr
    // is empty.
    heard = voices.get();
    installAudio(rt, std::move(voices));
    installRender(rt, DisplayOptions{});
    installUi(rt);
    installCalendar(rt);
    registerServices(rt);
    registerFrontend(rt);
    if (realShop) {
      registerBike(rt);  // the shop's riders wear paired pieces
      registerGarage(rt);
    } else {
      rt.types().add<StandInShop>("PlayerSelectionInterface");
    }
    installContent(rt, TF_CONTENT_DIR);  // the toast resource; the scenes come from the recording source
    const RecordedServices recorded = installRecordedServices(rt, "tf_frontend_");
    dataDir = recorded.dataDir;
    store = recorded.store;
    events = recorded.events;
    scenes = recorded.scenes;
    // provide() hands back the interface type. The cast down is valid because the object was
    // created as a ManualClock in this same statement.
    clock = static_cast<ManualClock*>(&rt.provide<CalendarClock>(std::make_unique<ManualClock>(kNoon)));
    // Statics outlive the runtime of a single test; without this reset the next test could start
    // with a manager from the previous one.
    MainMenuManager::instance = {};
    SoundManager::instance = {};
  }
  void TearDown() override {
    // The scene goes first, while the data directory still exists.
    rt.unloadScene();
    std::filesystem::remove_all(dataDir);
  }

  // A silent clip that knows its length.
  static Asset<AudioClip> clip(const std::string& name, float seconds) {
    // The length is a frame count: 0.2 s at 8000 Hz is 1600 frames. No samples are needed, because
    // the backend that runs underneath only keeps time.
    const int rate = 8000;
    return Asset<AudioClip>(std::make_shared<AudioClip>(1, rate, static_cast<int64_t>(seconds * rate), nullptr),
                            "sounds/" + name + ".wav");
  }
  static std::vector<Asset<ui::Sprite>> pictures(const std::string& kind) {
    std::vector<Asset<ui::Sprite>> list;
    for (int i = 0; i < 5; ++i) {
      auto s = std::make_shared<ui::Sprite>();
      s->path = "sprites/" + kind + std::to_string(i) + ".png";
      list.emplace_back(s, s->path);
    }
    return list;
  }

  template <class T>
  T* add(const std::string& name, Object* parent = nullptr) {
    return scene->createObject(name, parent ? &parent->transform() : nullptr).addComponent<T>();
  }
  Object& object(const std::string& name, Object* parent = nullptr) {
    return scene->createObject(name, parent ? &parent->transform() : nullptr);
  }

  // Builds the menu scene; the store holds what the test put there before.
  void build() {
    scene = &rt.newScene("MainMenu");
    // Everything up to endBatch() is created as one batch, so all the menu's references are
    // assigned before it closes.
    scene->beginBatch();
    Object& ui = object("UI");
    ui.addComponent<ui::Canvas>();
    Object& holder = object("Main Menu");
    menu = holder.addComponent<MainMenuManager>();
    const char* names[] = {"SplashPannel", "DailyRewardPannel", "MainMenuPannel", "StorePannel", "AddCashPannel",
                           "LeaderBoardPannel", "GiftsPannel", "PlayerProfilePannel", "AvatarSelectionPannel",
                           "PlayerSelectionPannel", "SettingPannel", "ExitPannel", "LoadingPannel", "PannelBack"};
    // Parallel to the names above: entry i of one belongs to entry i of the other. A new panel
    // goes into both lists at the same place, since the loop takes its length from the names.
    ObjectRef* fields[] = {&menu->SplashPannel, &menu->DailyRewardPannel, &menu->MainMenuPannel, &menu->StorePannel,
                           &menu->AddCashPannel, &menu->LeaderBoardPannel, &menu->GiftsPannel,
                           &menu->PlayerProfilePannel, &menu->AvatarSelectionPannel, &menu->PlayerSelectionPannel,
                           &menu->SettingPannel, &menu->ExitPannel, &menu->LoadingPannel, &menu->PannelBack};
    for (size_t i = 0; i < std::size(names); ++i) {
      Object& p = object(names[i], &ui);
      // Only PannelBack starts active, so any other panel seen later was shown by the menu.
      p.setActive(std::string(names[i]) == "PannelBack");
      panels[names[i]] = &p;
      *fields[i] = &p;
    }
    menu->TotalCoinsText = add<ui::Text>("Coins", &ui);
    menu->PlayerName = add<ui::Text>("Name", &ui);
    menu->EnterPlayerName = add<ui::InputField>("EnterName", panels["AvatarSelectionPannel"]);
    menu->DeafultAvatarImage = add<ui::Image>("ProfileAvatar", &ui);
    menu->SelectAvataerImages = add<ui::Image>("ChooserAvatar", panels["AvatarSelectionPannel"]);
    menu->AvatarProfileImage = small;
    menu->AvatarSelectionImage = large;
    menu->newButtons = {&object("New1", &ui), &object("New2", &ui)};

    Object& daily = *panels["DailyRewardPannel"];
    calendar = add<DailyCalendar>("Calendar", &daily);
    // The index is the day: 0 pays 100 coins and 6 pays 5 diamonds. The claim tests rely on these
    // amounts and on the two pictures below.
    calendar->prizes = {{"Coins", 100, {}}, {"Coins", 200, {}}, {"Coins", 300, {}}, {"Coins", 500, {}},
                        {"Coins", 750, {}}, {"Coins", 1000, {}}, {"Diamonds", 5, {}}};
    calendar->prizes[0].picture = small[1];
    calendar->prizes[6].picture = small[2];
    // Connects the calendar to the menu by operation name, so calendar->Claim() ends in the menu's
    // OnClaimPrize().
    calendar->onClaim.calls.push_back({&holder, "OnClaimPrize", nullptr});
    Object& reward = object("Reward", &daily);
    reward.setActive(false);
    menu->RewardCalendar = calendar;
    menu->RewardPannel = &reward;
    menu->RewardImage = add<ui::Image>("Picture", &reward);
    menu->RewardText = add<ui::Text>("Text", &reward);

    Object& speaker = object("Sound Manager");
    speaker.addComponent<AudioSource>()->playOnAwake = false;
    sound = speaker.addComponent<SoundManager>();
    // clicks() and backs() count these two clips; the names are what the sounds are requested by.
    sound->additionalGameSounds = {{"Button", buttonClip}, {"Back", backClip}};
    sound->backgroundMusic = {menuTrack, shopTrack};
    add<AdsManager>("AdsManager");

    Object& shopPanel = *panels["PlayerSelectionPannel"];
    shop = add<StandInShop>("Controller", &shopPanel);
    shopCamera = &object("Shop Camera", &shopPanel);
    shop->MainCameraPlayerSelection = shopCamera->addComponent<Camera>();
    for (const char* rider : {"RiderA", "RiderB"}) {
      Object& r = object(rider, &shopPanel);
      auto* animator = r.addComponent<Animator>();
      animator->setController(riderController());
      shop->_characterSelection.push_back({rider, &r});
    }
    character = shop->_characterSelection[0].Character->getComponent<Animator>();
    menu->_playerSelectionInterface = &shopPanel;
    scene->endBatch();
  }

  // Idle, and the shop's "IdleOne" played when a category opens.
  Asset<AnimatorController> riderController() {
    // Parsed once and shared by both riders. The clips hold the scale at 1, so the state's name is
    // the only thing that tells them apart.
    static const Json kRider = Json::parse(R"({"layers": [{"name": "Base", "states": [
        {"name": "IdleOne", "clip": {"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}},
        {"name": "Idle", "clip": {"curves": [{"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}}]}]})");
    return Asset<AnimatorController>(parseController(kRider, "tests/Rider.json", {}), "tests/Rider.json");
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kFrame);
  }
  // Rounds to the nearest whole frame, because a truncated quotient could lose one: 2.9 s becomes
  // 174 frames and 0.15 s becomes 9.
  void simulate(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // A fresh second launch: the menu opens on its next frame.
  void launchAgain() {
    store->setInt("Splash", 1);
    build();
    // The first frame still shows no menu; the panel appears on the second.
    frames(2);
  }

  // Reads the panel's own flag, not whether its parents are active. at() throws on a misspelt name
  // instead of adding an empty entry.
  bool shown(const std::string& panel) const { return panels.at(panel)->activeSelf(); }
  std::vector<std::string> shownPanels() const {
    std::vector<std::string> out;
    for (auto& [name, p] : panels)
      if (p->activeSelf()) out.push_back(name);
    return out;
  }
  int clicks() const { return heard->count(buttonClip.get()); }
  int backs() const { return heard->count(backClip.get()); }
  // For "Setting" this gives "level_started_Setting_", the full name as it is logged.
  std::string event(const std::string& name) const { return "level_started_" + name + "_"; }
  bool logged(const std::string& text) { return rt.log().contains(text); }
  Object* toast() const { return scene->find("Message"); }
  int toastCount() const {
    int n = 0;
    // A toast already marked for destruction may still be among the roots, so it is left out of
    // the count.
    for (Object* o : scene->roots()) n += o->name() == "Message" && !o->destroyPending();
    return n;
  }
  // A full press takes two frames, one with the key down and one with it up, so each call also
  // moves time on by 1/30 s. Tests that measure intervals have to allow for that.
  void pressBack() {
    rt.service<Input>()->setKey(Key::Escape, true);
    rt.frame(kFrame);
    rt.service<Input>()->setKey(Key::Escape, false);
    rt.frame(kFrame);
  }
};

}  // namespace tf
