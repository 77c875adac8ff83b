// The shop's prices and balances in the store: seeded once on a fresh install, then the
// store alone decides what each tile shows.
#include <gtest/gtest.h>

#include "tests/garage/ShopKinds.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

// Every catalogue price with the key it is seeded under.
std::vector<std::pair<std::string, int>> cataloguePrices(Shop& shop) {
  const garage::PlayerSelection& c = *shop.playerSelection;
  std::vector<std::pair<std::string, int>> out;
  auto add = [&out](const char* prefix, const auto& list, auto price) {
    for (size_t p = 0; p < list.size(); ++p) out.emplace_back(prefix + std::to_string(p), list[p].*price);
  };
  add("GlovesPrice", c._gloves, &garage::Gloves::GlovePrice);
  add("HelmetsPrice", c._helmets, &garage::Helmets::HelmetPrice);
  add("JacketsPrice", c._jackets, &garage::Jackets::JacketPrice);
  add("PantsPrice", c._pants, &garage::Pants::PantPrice);
  add("BootsPrice", c._boots, &garage::Boots::BootPrice);
  add("FullDressPrice", c._fullDress, &garage::FullDress::FullDressPrice);
  return out;
}

TEST(Ledger, AFreshInstallSeedsEveryPriceOnceAndTheStoreDecidesFromThen) {
  ShopWorld w;
  std::vector<std::pair<std::string, int>> prices;
  w.open([&prices](Shop& shop) { prices = cataloguePrices(shop); });
  ASSERT_EQ(prices.size(), 19u);  // three of each single kind, four dresses
  EXPECT_EQ(w.store().getInt("SetLedger"), 1);
  for (const auto& [key, price] : prices) EXPECT_EQ(w.store().getInt(key), price) << key;

  // Between visits a piece is bought elsewhere and the catalogue changes: the next visit
  // seeds nothing and draws from the store.
  w.store().setInt("GlovesPrice1", 0);
  w.close();
  Shop& again = w.open([](Shop& shop) {
    shop.playerSelection->_gloves[2].GlovePrice = 999;
    shop.playerSelection->_helmets[1].HelmetPrice = 1;
  });
  EXPECT_EQ(w.store().getInt("GlovesPrice1"), 0);
  EXPECT_EQ(w.store().getInt("GlovesPrice2"), prices[2].second);
  EXPECT_EQ(w.store().getInt("HelmetsPrice1"), prices[4].second);
  const TileView bought = kinds()[0].tile(again, 1);
  EXPECT_FALSE(bought.buy->activeSelf());
  EXPECT_EQ(kinds()[0].tile(again, 2).caption, "buy $ " + std::to_string(prices[2].second));
}

// The diamonds come from the store; the shop's scene value is a fresh install's grant,
// added once to whatever was earned before the first visit.
struct DiamondCase {
  const char* name;
  int storedBefore;
  bool seededBefore;
  int expected;  // -1: the scene's grant
};

class Diamonds : public ::testing::TestWithParam<DiamondCase> {};
INSTANTIATE_TEST_SUITE_P(Cases, Diamonds,
                         ::testing::Values(DiamondCase{"FreshInstall", 0, false, -1},
                                           DiamondCase{"EarnedBeforeTheFirstVisit", 5, false, -6},
                                           DiamondCase{"LaterVisit", 7, true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Diamonds, ComeFromTheStoreSeededOnce) {
  const DiamondCase& c = GetParam();
  ShopWorld w;
  w.store().setInt("Diamonds", c.storedBefore);
  if (c.seededBefore) w.store().setInt("SetLedger", 1);
  int grant = 0;
  Shop& shop = w.open([&grant](Shop& s) { grant = s.TotalDiamonds; });
  ASSERT_GT(grant, 0);
  const int expected = c.expected == -1 ? grant : c.expected == -6 ? grant + c.storedBefore : c.expected;
  EXPECT_EQ(w.store().getInt("Diamonds"), expected);
  EXPECT_EQ(shop.TotalDiamonds, expected);
  EXPECT_EQ(shop.TotalDiamondsText->text, std::to_string(expected));

  // Every later visit shows the stored balance and grants nothing.
  w.close();
  Shop& again = w.open();
  EXPECT_EQ(w.store().getInt("Diamonds"), expected);
  EXPECT_EQ(again.TotalDiamonds, expected);
}

// Whatever the kind, a tile is drawn from its stored price: 0 is owned.
class TileFromStore : public ::testing::TestWithParam<Kind> {};
INSTANTIATE_TEST_SUITE_P(Kinds, TileFromStore, ::testing::ValuesIn(kinds()), kindName);

TEST_P(TileFromStore, OwnedTilesHaveNoBuyButtonAndOthersShowTheirStoredPrice) {
  const Kind& k = GetParam();
  ShopWorld w;
  w.store().setInt("SetLedger", 1);
  w.store().setInt(std::string(k.pricePrefix) + "0", 0);
  w.store().setInt(std::string(k.pricePrefix) + "1", 77);
  w.store().setInt(std::string(k.pricePrefix) + "2", 0);
  Shop& shop = w.open();

  for (int p : {0, 2}) {
    SCOPED_TRACE(p);
    const TileView owned = k.tile(shop, p);
    ASSERT_NE(owned.tile, nullptr);
    EXPECT_FALSE(owned.buy->activeSelf());
    EXPECT_TRUE(owned.inspect->activeSelf());
    EXPECT_TRUE(owned.ownedFlag);
    EXPECT_EQ(owned.state, 2);
    EXPECT_EQ(owned.background, "sprites/shop/card_owned.png");
    EXPECT_EQ(owned.picture, owned.recordPicture);
    EXPECT_FALSE(owned.label.empty());
    EXPECT_EQ(owned.caption, "buy $ 0");  // the template's caption, never drawn over
  }
  const TileView forSale = k.tile(shop, 1);
  EXPECT_TRUE(forSale.buy->activeSelf());
  EXPECT_FALSE(forSale.ownedFlag);
  EXPECT_EQ(forSale.state, 0);
  EXPECT_EQ(forSale.caption, "buy $ 77");
  EXPECT_EQ(forSale.background, "sprites/shop/card_tier2.png");  // the record's own card
  EXPECT_EQ(forSale.picture, forSale.recordPicture);
  EXPECT_NE(forSale.picture, "sprites/shop/placeholder.png");
}

TEST(Ledger, AnEmptyCatalogueListLeavesItsGridEmptyAndTheOthersWhole) {
  ShopWorld w;
  Shop& shop = w.open([](Shop& s) { s.playerSelection->_boots.clear(); });
  EXPECT_TRUE(shop._bootsUi.empty());
  EXPECT_EQ(shop.BootsGroup->transform().childCount(), 0);
  EXPECT_EQ(shop._glovesUi.size(), 3u);
  EXPECT_EQ(shop._fullDressUi.size(), 4u);
  EXPECT_EQ(shop.GlovesGroup->transform().childCount(), 3);
}

TEST(Ledger, TilesStandInCatalogueOrderInTheirGrid) {
  ShopWorld w;
  Shop& shop = w.open();
  for (const Kind& k : kinds()) {
    SCOPED_TRACE(k.name);
    for (int p = 0; p < k.tileCount; ++p) {
      const TileView v = k.tile(shop, p);
      ASSERT_NE(v.tile, nullptr);
      EXPECT_EQ(v.number, p + 1);
      EXPECT_EQ(v.tile->transform().siblingIndex(), p);
      EXPECT_EQ(v.tile->transform().localScale(), Vec3(1, 1, 0));
    }
  }
}

}  // namespace
}  // namespace tf::test
