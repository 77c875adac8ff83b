// What the shop stores is what the level's rider wears: a visit buys and inspects a
// piece of every kind on the second character, then Level0 starts from that store.
#include <gtest/gtest.h>

#include "bike/SelectedBikeCharacter.h"
#include "tests/garage/ShopKinds.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

TEST(LoadoutAfterShop, TheLevelsRiderWearsThePiecesTheShopStored) {
  ShopWorld w;
  w.store().setInt("Coins", 5000);
  Shop& shop = w.open();
  ASSERT_TRUE(w.press("Canvas/PlayerSelectionButton/Right"));
  // Each kind's third piece bought and inspected; a dress tried on last is not worn in a level.
  const int chosen[] = {2, 1, 2, 1, 2};  // gloves, helmet, jacket, trousers, boots
  int spent = 0;
  for (int i = 0; i < 5; ++i) {
    const Kind& k = kinds()[static_cast<size_t>(i)];
    SCOPED_TRACE(k.name);
    spent += w.store().getInt(k.pricePrefix + std::to_string(chosen[i]));
    ASSERT_TRUE(w.press(k.tab));
    const TileView tile = k.tile(shop, chosen[i]);
    ASSERT_TRUE(w.press(*tile.buy));
    ASSERT_TRUE(w.press(*tile.inspect));
  }
  shop.SelectFullDress_Selection(1);
  w.run(0.5);
  w.close();

  ASSERT_TRUE(w.rt.loadSceneNow("Level0"));
  w.run(0.5);
  SelectedBikeCharacter* rider = SelectedBikeCharacter::instance.get();
  ASSERT_NE(rider, nullptr);
  ASSERT_EQ(rider->_PlayerSpecs.size(), 2u);
  const PlayerSpecs& second = rider->_PlayerSpecs[1];
  EXPECT_TRUE(second.SelectedPlayer->activeSelf());
  EXPECT_EQ(rider->Player, second.SelectedPlayer);
  const std::vector<ObjectRef>* lists[] = {&second.Gloves, &second.Heads, &second.Jackets, &second.Pants, &second.Shoes};
  for (int i = 0; i < 5; ++i)
    for (int v = 0; v < 3; ++v)
      EXPECT_EQ(lists[i]->at(static_cast<size_t>(v))->activeSelf(), v == chosen[i]) << "kind " << i << " variant " << v;
  EXPECT_GT(spent, 0);
  EXPECT_EQ(w.store().getInt("Coins"), 5000 - spent);
}

}  // namespace
}  // namespace tf::test
