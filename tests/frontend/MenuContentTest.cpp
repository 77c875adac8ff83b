// The start-up and menu scenes as the content files build them: they load, every
// control a player can touch is wired, and every wired call reaches an operation.
#include "platform/content/Install.h"
#include "platform/ui/Toggle.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

// Works on scenes loaded from the content files. build() is not called here, so the fixture's
// scene, menu and panels stay empty and the tests look things up through rt.scene().
struct MenuContentTest : MenuFixture {
  // This has to happen in the constructor: SetUp() reads the flag to decide which shop types to
  // register.
  MenuContentTest() { realShop = true; }  // the scenes hold the shop's own template
  void SetUp() override {
    MenuFixture::SetUp();
    // Installed again after the base SetUp(), whose recording services had replaced the scene
    // source.
    installContent(rt, TF_CONTENT_DIR);  // the real build order this time
  }

  // Each call's target has a component with the operation it names.
  void expectReachable(const std::string& where, const std::vector<ui::UiCall>& calls) {
    for (const ui::UiCall& call : calls) {
      Object* target = call.target.get();
      // A fatal assertion ends this helper but not the test that called it: the rest of this list
      // is skipped and the next control is still checked.
      ASSERT_NE(target, nullptr) << where << ": " << call.operation << " has no target";
      bool found = false;
      // One component with the operation is enough; those without class info are passed over.
      for (const auto& c : target->components())
        found = found || (c->classInfo() && c->classInfo()->operation(call.operation));
      EXPECT_TRUE(found) << where << " calls " << call.operation << " on " << target->path() << ", which has none";
    }
  }
};

TEST_F(MenuContentTest, EveryButtonOfTheMenuIsWiredToOperationsThatExist) {
  ASSERT_TRUE(rt.loadSceneNow("Mainmenu"));  // by its other name, as a level's Home loads it
  EXPECT_EQ(rt.scene()->name(), "MainMenu");
  int buttons = 0;
  for (auto* b : rt.scene()->findAll<ui::Button>(true)) {
    ++buttons;
    EXPECT_FALSE(b->onClick.calls.empty()) << b->object().path() << " does nothing when pressed";
    expectReachable(b->object().path(), b->onClick.calls);
  }
  // Guards the loop above, which would pass without checking anything if the scene held no
  // buttons.
  EXPECT_GT(buttons, 30);
  // Toggles and input fields may have no calls, unlike buttons; those they do have must reach an
  // operation.
  for (auto* t : rt.scene()->findAll<ui::Toggle>(true)) expectReachable(t->object().path(), t->onValueChanged.calls);
  for (auto* f : rt.scene()->findAll<ui::InputField>(true)) expectReachable(f->object().path(), f->onEndEdit.calls);
  for (auto* c : rt.scene()->findAll<DailyCalendar>(true)) {
    // Seven entries match the indices 0 to 6 that a claim passes on.
    EXPECT_EQ(c->prizes.size(), 7u);
    EXPECT_EQ(c->days.size(), 7u);
    expectReachable(c->object().path(), c->onClaim.calls);
  }
}

TEST_F(MenuContentTest, TheMenuHoldsEveryPanelTheSoundsAndTwoTracks) {
  ASSERT_TRUE(rt.loadSceneNow("MainMenu"));
  auto* manager = rt.scene()->findFirst<MainMenuManager>(true);
  ASSERT_NE(manager, nullptr);
  // Pointers to the manager's own fields, so an unassigned reference is caught as well as a
  // missing object.
  const ObjectRef* panels[] = {&manager->SplashPannel, &manager->DailyRewardPannel, &manager->MainMenuPannel,
                               &manager->StorePannel, &manager->AddCashPannel, &manager->LeaderBoardPannel,
                               &manager->GiftsPannel, &manager->PlayerProfilePannel, &manager->AvatarSelectionPannel,
                               &manager->PlayerSelectionPannel, &manager->SettingPannel, &manager->ExitPannel,
                               &manager->LoadingPannel, &manager->PannelBack};
  for (const ObjectRef* p : panels) EXPECT_TRUE(*p);
  EXPECT_EQ(manager->PlayerSelectionPannel->name(), "OutfitShop");
  EXPECT_EQ(manager->AvatarProfileImage.size(), 5u);
  EXPECT_EQ(manager->AvatarSelectionImage.size(), 5u);
  auto* sounds = rt.scene()->findFirst<SoundManager>(true);
  ASSERT_NE(sounds, nullptr);
  // The menu asks for tracks by index, 0 for itself and 1 for the outfit shop, so both must be
  // there.
  EXPECT_EQ(sounds->backgroundMusic.size(), 2u);
  for (const char* name : {"Button", "Back"}) {
    bool found = false;
    // The name alone is not enough: the entry must also hold a clip.
    for (auto& e : sounds->additionalGameSounds) found = found || (e.soundName == name && e.sound);
    EXPECT_TRUE(found) << name;
  }
}

TEST_F(MenuContentTest, StartUpComesFirstAndCarriesTheServicesAndALoadingBar) {
  ASSERT_EQ(rt.sceneSource()->nameAt(0), "Startup");
  ASSERT_EQ(rt.sceneSource()->nameAt(1), "MainMenu");
  ASSERT_TRUE(rt.loadSceneNow("Startup"));
  for (const char* type : {"Adsinitialization", "AnalyticsInitializationProcess", "AdsManager"})
    EXPECT_NE(rt.scene()->findFirst(type), nullptr) << type;
  Object* bar = rt.scene()->find("/UI/Loading/Bar/Fill");
  ASSERT_NE(bar, nullptr);
  auto* fill = bar->getComponent<ui::Image>();
  simulate(4);
  // Four of eight seconds is half the bar; the tolerance of 0.03 allows about a quarter of a
  // second either way.
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.03f) << "the bar fills over the 8 s start-up";
  EXPECT_EQ(rt.scene()->name(), "Startup");
}

}  // namespace
}  // namespace tf
