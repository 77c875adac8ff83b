// The shop's next button hands over to the main menu's Loading state, through the menu
// controller registered under its class name; alone, the shop just goes on.
#include <gtest/gtest.h>

#include "frontend/Register.h"
#include "platform/core/Describe.h"
#include "platform/core/Scene.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

// Stands in for the main menu's controller with the members the shop reaches.
class MenuStandIn : public Component {
 public:
  TF_COMPONENT(MenuStandIn);
  ObjectRef LoadingPannel;
  int state = 2;  // MainMenu
  int updates = 0;
  int stateAtUpdate = -1;
  void UpdateUi() {
    ++updates;
    stateAtUpdate = state;
  }
};

void MenuStandIn::describe(ClassBuilder<MenuStandIn>& c) { c.TF_FIELD(LoadingPannel).TF_STATE(state).TF_OP(UpdateUi); }

// Stands in for the sound manager: its PlaySound takes the entry's name and plays it flat.
class SoundsStandIn : public Component {
 public:
  TF_COMPONENT(SoundsStandIn);
  std::vector<std::string> played;
  void PlaySound(const std::string& name) { played.push_back(name); }
};

void SoundsStandIn::describe(ClassBuilder<SoundsStandIn>& c) { c.TF_OP(PlaySound); }

TEST(MenuLink, EveryShopButtonClicksThroughTheScenesSoundManager) {
  ShopWorld w;
  w.rt.types().add<SoundsStandIn>("SoundManager");
  Shop& shop = w.open();
  auto* sounds = w.rt.scene()->createObject("Sound Manager").addComponent<SoundsStandIn>();
  ASSERT_TRUE(w.press("Canvas/Tabs/HelmetTab"));
  shop.SelectHelmet_Selection(2);
  shop.BuyHelmet(3);
  EXPECT_EQ(sounds->played, (std::vector<std::string>{"Button", "Button", "Button"}));
}

TEST(MenuLink, NextShowsTheMenusLoadingPanelAndEntersItsLoadingState) {
  ShopWorld w;
  w.rt.types().add<MenuStandIn>("MainMenuManager");
  Shop& shop = w.open();
  Object& menuObject = w.rt.scene()->createObject("MainMenu");
  Object& panel = w.rt.scene()->createObject("LoadingPannel", &menuObject.transform());
  panel.setActive(false);
  auto* menu = menuObject.addComponent<MenuStandIn>();
  menu->LoadingPannel = &panel;

  ASSERT_TRUE(w.press("Canvas/PlayerSelectionButton/Next"));
  EXPECT_EQ(shop.State, Shop::SelectedState::Loading);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(menu->updates, 1);
  EXPECT_EQ(menu->stateAtUpdate, 9);  // Loading
}

TEST(MenuLink, WithoutAMenuNextLeavesTheShopRunning) {
  ShopWorld w;
  Shop& shop = w.open();
  ASSERT_TRUE(w.press("Canvas/PlayerSelectionButton/Next"));
  EXPECT_EQ(shop.State, Shop::SelectedState::Loading);
  w.run(0.5);
  EXPECT_EQ(w.rt.scene()->name(), "ShopPreview");
}

TEST(MenuLink, TheVehicleStateLoadsTheBikeGarageByItsShopName) {
  ShopWorld w;
  registerFrontend(w.rt);  // the garage scene's level selection and sound manager
  Shop& shop = w.open();
  const size_t mark = w.rt.log().lines().size();
  shop.SelectVehicleSelection_State();
  w.run(0.1);
  EXPECT_FALSE(w.rt.log().contains("Scene load failed", mark));
  EXPECT_EQ(w.rt.scene()->name(), "BikeGarage");
}

}  // namespace
}  // namespace tf::test
