// Trying pieces on, storing choices, characters and the shop's states: what the rider
// wears, what the store keeps, where the camera ends.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "tests/garage/ShopKinds.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

// An unset reference counts as not shown, so emptied slots can be checked like filled ones.
bool shown(const ObjectRef& o) { return o && o->activeSelf(); }

Vec3 cameraPosition(Shop& shop) { return shop.MainCameraPlayerSelection->transform().position(); }

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Where each kind's inspect button takes the camera.
Vec3 poseOf(const Shop& shop, const std::string& kind) {
  // Five kinds are matched by name; whatever else is passed falls through to the full dress angle,
  // so a misspelt kind would be compared with that pose.
  const auto& a = shop._CameraAngle;
  if (kind == "Gloves") return a.GlovesCameraAngle;
  if (kind == "Helmet") return a.HelmetCameraAngle;
  if (kind == "Jacket") return a.JacketsCameraAngle;
  if (kind == "Pants") return a.PantsCameraAngle;
  if (kind == "Boots") return a.BootsCameraAngle;
  return a.FullDressCameraAngle;
}

// The test bodies below run once for each entry of kinds(), which supplies the tab, tiles, store
// keys and log texts to check.
class TileButtons : public ::testing::TestWithParam<Kind> {};
INSTANTIATE_TEST_SUITE_P(Kinds, TileButtons, ::testing::ValuesIn(kinds()), kindName);

// The n-th tile (from 1) buys and inspects piece n; once owned, inspecting stores it.
TEST_P(TileButtons, TheNthTileCallsTheShopWithN) {
  const Kind& k = GetParam();
  ShopWorld w;
  // Both balances are stored before open(), so the shop has them from its first frame and each
  // purchase in the loop can be paid for.
  w.store().setInt("Coins", 100000);
  w.store().setInt("Diamonds", 100000);
  Shop& shop = w.open();
  ASSERT_TRUE(w.press(k.tab));
  // Tiles count from 1, while the piece lists, price keys and stored selection count from 0. For
  // tile 3, buying records 3 and sets the price key ending in 2 to 0, and inspecting stores 2.
  for (int n = k.tileCount; n >= 1; --n) {
    SCOPED_TRACE(n);
    const TileView tile = k.tile(shop, n - 1);
    // A tile whose buy button is inactive has nothing to purchase and goes straight to the
    // inspection below.
    if (tile.buy->activeSelf()) {
      ASSERT_TRUE(w.press(*tile.buy));
      EXPECT_EQ(w.store().getInt(k.recordKey), n);
      EXPECT_EQ(w.store().getInt(std::string(k.pricePrefix) + std::to_string(n - 1)), 0);
      if (k.afterBuyLog) {
        EXPECT_TRUE(w.logged(k.afterBuyLog + std::to_string(n)));
      }
    }
    ASSERT_TRUE(w.press(*tile.inspect));
    // The default of -1 can't equal n - 1 for any tile, so a key that was never written fails here
    // instead of passing as piece 0.
    EXPECT_EQ(w.store().getInt(k.selectedKey, -1), n - 1);
    EXPECT_TRUE(shown(k.piece(shop, 0, n - 1)));
    if (k.afterInspectLog) {
      EXPECT_TRUE(w.logged(k.afterInspectLog + std::to_string(n)));
    }
  }
  if (std::string(k.name) == "Gloves") {
    // logged() compares whole lines, so the two spaces are part of the expected text.
    EXPECT_TRUE(w.logged("Glove Index  2"));
  }
}

TEST_P(TileButtons, TryingOnAPieceNotOwnedStoresNothingAndMovesTheCamera) {
  const Kind& k = GetParam();
  ShopWorld w;
  Shop& shop = w.open();
  ASSERT_TRUE(w.press(k.tab));
  // Index 2 is the third tile. The store is fresh and nothing has been bought, so the piece is
  // only tried on.
  ASSERT_TRUE(w.press(*k.tile(shop, 2).inspect));
  // hasKey() is asked rather than the value, because a stored 0 would be a real choice of the
  // first piece.
  EXPECT_FALSE(w.store().hasKey(k.selectedKey));
  EXPECT_TRUE(shown(k.piece(shop, 0, 2)));
  // The camera travels over several frames; two seconds let it arrive before its position is
  // compared to within 0.001.
  w.run(2);
  expectNear(cameraPosition(shop), poseOf(shop, k.name));
}

TEST(TryOn, TheNextArrowPressDressesTheRiderFromTheStoreAgain) {
  ShopWorld w;
  Shop& shop = w.open();
  // The selection methods count from 1: gloves 3 shows Glove[2], and helmet 2 shows Helmet[1].
  shop.SelectGlove_Selection(3);
  shop.SelectHelmet_Selection(2);
  // This is a reference into the shop's own data, so the checks after the arrow presses read the
  // current pieces and not an earlier copy.
  const auto& rider = shop._characterSelection[0]._PlayerSpecfication;
  ASSERT_TRUE(shown(rider.Glove[2]));
  // With two characters, right and then left goes from 0 to 1 and back to 0. The tried-on pieces
  // were never stored, so the rider returns in the first gloves and helmet.
  shop.PLayerSelection_RightArrow();
  shop.PlayerSelection_LeftArrow();
  EXPECT_TRUE(shown(rider.Glove[0]));
  EXPECT_FALSE(shown(rider.Glove[2]));
  EXPECT_TRUE(shown(rider.Helmet[0]));
  EXPECT_FALSE(shown(rider.Helmet[1]));
}

TEST(TryOn, AnEmptySlotLeavesTheRiderWithoutThatKindAndTheCameraWhereItIs) {
  ShopWorld w;
  Shop& shop = w.open();
  // The camera is given time to settle before it is sampled; otherwise its opening move could be
  // mistaken for a reaction to the boots.
  w.run(2);
  const Vec3 before = cameraPosition(shop);
  // Slot 1 is the one that selection 2 refers to, as selections count from 1.
  shop._characterSelection[0]._PlayerSpecfication.Boot[1] = ObjectRef{};
  shop.SelectBoots_Selection(2);
  // The loop covers the pair worn before as well: choosing an empty slot still takes the old boots
  // off.
  for (const ObjectRef& boot : shop._characterSelection[0]._PlayerSpecfication.Boot) EXPECT_FALSE(shown(boot));
  w.run(2);
  expectNear(cameraPosition(shop), before);
}

TEST(TryOn, AFullDressClearsEverySinglePieceAndGlovesTriedOnLaterGoOverIt) {
  ShopWorld w;
  Shop& shop = w.open();
  shop.SelectGlove_Selection(2);
  shop.SelectFullDress_Selection(3);
  // The single pieces are expected to be cleared on every character, not just on the one being
  // shown.
  for (const auto& character : shop._characterSelection) {
    const auto& s = character._PlayerSpecfication;
    for (const auto* pieces : {&s.Glove, &s.Helmet, &s.Jacket, &s.Pant, &s.Boot})
      for (const ObjectRef& piece : *pieces) EXPECT_FALSE(shown(piece));
  }
  const auto& dresses = shop._characterSelection[0]._PlayerSpecfication._FullDress;
  // Selection 3 is index 2, so all five parts of that dress must be visible and the parts of the
  // other dresses hidden.
  for (size_t d = 0; d < dresses.size(); ++d)
    for (const ObjectRef* piece : {&dresses[d].Helmet, &dresses[d].Glove, &dresses[d].jacket, &dresses[d].Pant,
                                   &dresses[d].Boot})
      EXPECT_EQ(shown(*piece), d == 2) << "dress " << d;
  EXPECT_FALSE(w.store().hasKey("SelectedFullDress"));  // not owned: only tried on

  // A single piece chosen after a dress is added to it: Glove[1] appears while the dress keeps its
  // own glove and jacket.
  shop.SelectGlove_Selection(2);
  EXPECT_TRUE(shown(shop._characterSelection[0]._PlayerSpecfication.Glove[1]));
  EXPECT_TRUE(shown(dresses[2].Glove));
  EXPECT_TRUE(shown(dresses[2].jacket));
}

// The arrows step through the characters, wrapping at both ends, and store the one shown.
struct ArrowCase {
  const char* name;
  // Index written to the store as the selected player before the shop opens.
  int start;
  bool right;
  int expected;
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};
INSTANTIATE_TEST_SUITE_P(Cases, Arrows,
                         ::testing::Values(ArrowCase{"LeftFromTheFirstShowsTheLast", 0, false, 1},
                                           ArrowCase{"RightFromTheLastShowsTheFirst", 1, true, 0},
                                           ArrowCase{"RightFromTheFirst", 0, true, 1},
                                           ArrowCase{"LeftFromTheLast", 1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Arrows, WrapAndStoreSelectedPlayer) {
  const ArrowCase& c = GetParam();
  ShopWorld w;
  // The choice must be stored before open(), because the shop has already taken PlayerCounter from
  // it when open() returns.
  w.store().setInt("SelectedPlayer", c.start);
  Shop& shop = w.open();
  ASSERT_EQ(shop.PlayerCounter, c.start);
  ASSERT_TRUE(w.press(c.right ? "Canvas/PlayerSelectionButton/Right" : "Canvas/PlayerSelectionButton/Left"));
  EXPECT_EQ(shop.PlayerCounter, c.expected);
  EXPECT_EQ(w.store().getInt("SelectedPlayer"), c.expected);
  // Checking both characters shows that the old one was hidden as well as the new one shown.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(shown(shop._characterSelection[static_cast<size_t>(i)].Character), i == c.expected);
  // The new character wears the stored pieces.
  EXPECT_TRUE(shown(shop._characterSelection[static_cast<size_t>(c.expected)]._PlayerSpecfication.Jacket[0]));
}

TEST(States, ATabOpensItsGridTurnsTheCameraAndPosesTheRider) {
  ShopWorld w;
  Shop& shop = w.open();
  EXPECT_TRUE(shop.PlayerSelectionButton->activeSelf());
  ASSERT_TRUE(w.press("Canvas/Tabs/JacketTab"));
  EXPECT_EQ(shop.State, Shop::SelectedState::Jackets);
  EXPECT_TRUE(shop.JacketCanvas->activeSelf());
  for (const ObjectRef* other : {&shop.GlovesCanvas, &shop.HelmetCanvas, &shop.PantCanvas, &shop.BootsCanvas,
                                 &shop.FullDressCanvas, &shop.PlayerSelectionButton})
    EXPECT_FALSE((*other)->activeSelf()) << (*other)->name();
  EXPECT_TRUE(shop.JacketButton->isSelected());
  // Reads the sprite path from the image on the tab's own object, which is how an open tab is told
  // from a closed one.
  auto look = [](const Ref<ui::Button>& tab) { return tab->object().getComponent<ui::Image>()->sprite.path(); };
  EXPECT_EQ(look(shop.JacketButton), "sprites/shop/tab_open.png");
  EXPECT_EQ(look(shop.GlovesButton), "sprites/shop/tab.png");
  EXPECT_EQ(shop._characterSelection[0].Character->getComponent<Animator>()->currentStateName(), "IdleOne");
  w.run(2);
  expectNear(cameraPosition(shop), shop._CameraAngle.SelectItemsCameraAngles);

  // Back in the character view (the main menu's back button does this) the arrows return.
  shop.State = Shop::SelectedState::PlayerSelection;
  // The state is assigned directly here, so UpdateUi() is called to bring the canvases, tab
  // sprites and camera in line with it.
  shop.UpdateUi();
  EXPECT_TRUE(shop.PlayerSelectionButton->activeSelf());
  EXPECT_FALSE(shop.JacketCanvas->activeSelf());
  EXPECT_EQ(look(shop.JacketButton), "sprites/shop/tab.png");
  w.run(2);
  expectNear(cameraPosition(shop), shop._CameraAngle.PlayerCameraAngle);
}

TEST(States, InspectingGlovesPlaysHandsAndBootsPlayNoPose) {
  ShopWorld w;
  Shop& shop = w.open();
  Animator& animator = *shop._characterSelection[0].Character->getComponent<Animator>();
  shop.SelectGlove_Selection(1);
  EXPECT_EQ(animator.currentStateName(), "Hands");
  // Three seconds are enough for the hands pose to play out and the animator to fall back to idle.
  w.run(3);
  EXPECT_EQ(animator.currentStateName(), "Idle");
  shop.SelectBoots_Selection(1);
  shop.SelectFullDress_Selection(1);
  // No frame runs between the two selections and this check. The hands pose above was visible
  // right after its call, so a pose started by the boots or the dress would be visible here too.
  EXPECT_EQ(animator.currentStateName(), "Idle");
}

}  // namespace
}  // namespace tf::test
