// Buying: exactly the price is enough, one coin (or diamond) less shows the notice for
// 4 s and writes nothing; a purchase pays from the store's balance at that moment and
// the balance label shows the new amount at once.
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "tests/garage/ShopKinds.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

constexpr int kPrice = 300;

class Purchase : public ::testing::TestWithParam<Kind> {
 protected:
  // A store that has seen the shop: the second and third pieces cost kPrice, the balance is `balance`.
  Shop& openWith(ShopWorld& w, int balance) {
    const Kind& k = GetParam();
    w.store().setInt("SetLedger", 1);
    w.store().setInt(std::string(k.pricePrefix) + "1", kPrice);
    w.store().setInt(std::string(k.pricePrefix) + "2", kPrice);
    w.store().setInt(k.balanceKey, balance);
    Shop& shop = w.open();
    w.press(k.tab);
    return shop;
  }
  const Ref<ui::Text>& balanceLabel(Shop& shop) {
    return std::string(GetParam().balanceKey) == "Coins" ? shop.TotalCoinsText : shop.TotalDiamondsText;
  }
};
INSTANTIATE_TEST_SUITE_P(Kinds, Purchase, ::testing::ValuesIn(kinds()), kindName);

TEST_P(Purchase, ABalanceEqualToThePriceBuysThePieceAndShowsTheNewBalanceAtOnce) {
  const Kind& k = GetParam();
  ShopWorld w;
  Shop& shop = openWith(w, kPrice);
  ASSERT_TRUE(w.press(*k.tile(shop, 2).buy));

  EXPECT_EQ(w.store().getInt(k.balanceKey), 0);
  EXPECT_EQ(w.store().getInt(std::string(k.pricePrefix) + "2"), 0);
  EXPECT_EQ(w.store().getInt(k.recordKey), 3);
  EXPECT_EQ(balanceLabel(shop)->text, "0");
  const TileView tile = k.tile(shop, 2);
  EXPECT_FALSE(tile.buy->activeSelf());
  EXPECT_EQ(tile.state, 2);
  EXPECT_EQ(tile.background, "sprites/shop/card_owned.png");
  EXPECT_FALSE(tile.ownedFlag);  // set only by the grid builder, on the next visit
  EXPECT_FALSE(shop.NotEnoughtCash->activeSelf());
  // Buying does not put the piece on or store it as the choice.
  EXPECT_FALSE(w.store().hasKey(k.selectedKey));

  // The next visit draws the tile as owned.
  w.close();
  const TileView next = k.tile(w.open(), 2);
  ASSERT_NE(next.tile, nullptr);
  EXPECT_TRUE(next.ownedFlag);
  EXPECT_FALSE(next.buy->activeSelf());
}

TEST_P(Purchase, OneLessThanThePriceShowsTheNoticeForFourSecondsAndWritesNothing) {
  const Kind& k = GetParam();
  ShopWorld w;
  Shop& shop = openWith(w, kPrice - 1);
  const Json before = w.store().dump();
  ASSERT_TRUE(w.press(*k.tile(shop, 2).buy));

  EXPECT_EQ(w.store().dump(), before);
  const TileView tile = k.tile(shop, 2);
  EXPECT_TRUE(tile.buy->activeSelf());
  EXPECT_EQ(tile.state, 0);
  EXPECT_EQ(balanceLabel(shop)->text, std::to_string(kPrice - 1));
  EXPECT_TRUE(shop.NotEnoughtCash->activeSelf());
  w.run(3.9);
  EXPECT_TRUE(shop.NotEnoughtCash->activeSelf());
  w.run(0.2);
  EXPECT_FALSE(shop.NotEnoughtCash->activeSelf());
  EXPECT_EQ(w.store().dump(), before);
}

TEST_P(Purchase, PaysFromTheStoresBalanceAtThatMoment) {
  const Kind& k = GetParam();
  ShopWorld w;
  Shop& shop = openWith(w, 100);
  // A reward paid in while the shop is open (a daily reward, a rewarded video).
  w.store().setInt(k.balanceKey, 500);
  ASSERT_TRUE(w.press(*k.tile(shop, 2).buy));
  EXPECT_EQ(w.store().getInt(k.balanceKey), 500 - kPrice);
  EXPECT_EQ(balanceLabel(shop)->text, std::to_string(500 - kPrice));
  EXPECT_FALSE(shop.NotEnoughtCash->activeSelf());

  // And a balance spent elsewhere meanwhile is not spent twice.
  w.store().setInt(k.balanceKey, kPrice - 1);
  ASSERT_TRUE(w.press(*k.tile(shop, 1).buy));
  EXPECT_EQ(w.store().getInt(k.balanceKey), kPrice - 1);
  EXPECT_TRUE(shop.NotEnoughtCash->activeSelf());
}

TEST(Notice, TwoRefusalsASecondApartHideTheNoticeFourSecondsAfterTheFirst) {
  ShopWorld w;
  Shop& shop = w.open();
  shop.BuyGlove(3);
  w.run(1);
  shop.BuyGlove(3);
  EXPECT_TRUE(shop.NotEnoughtCash->activeSelf());
  w.run(2.9);
  EXPECT_TRUE(shop.NotEnoughtCash->activeSelf());
  w.run(0.2);
  EXPECT_FALSE(shop.NotEnoughtCash->activeSelf());
}

TEST(Notice, DiamondsPayForDressesAndCoinsAreLeftAlone) {
  ShopWorld w;
  w.store().setInt("Coins", 1000);
  Shop& shop = w.open();
  const int diamonds = w.store().getInt("Diamonds");
  const int price = w.store().getInt("FullDressPrice0");
  ASSERT_GE(diamonds, price);
  shop.BuyFullDress(1);
  EXPECT_EQ(w.store().getInt("Diamonds"), diamonds - price);
  EXPECT_EQ(w.store().getInt("Coins"), 1000);
  EXPECT_EQ(shop.TotalCoinsText->text, "1000");
}

}  // namespace
}  // namespace tf::test
