// The catalogue's one-based lookups and a single tile drawing itself.
#include <gtest/gtest.h>

#include <stdexcept>

#include "garage/GlovesUi.h"
#include "platform/content/Template.h"
#include "tests/garage/ShopWorld.h"

namespace tf::test {
namespace {

// Number n gives element n - 1, so jacket 2 is _jackets[1]. Comparing addresses also shows that
// the lookup returns the catalogue's own entry and not a copy of it.
TEST(Catalogue, LookupsCountFromOneAndRefuseWhatIsOutside) {
  ShopWorld w;
  garage::PlayerSelection& c = *w.open().playerSelection;
  EXPECT_EQ(&c.GetGlovesIndex(1), &c._gloves.front());
  EXPECT_EQ(&c.GetHelmetIndex(3), &c._helmets.back());
  EXPECT_EQ(&c.GetJacketIndex(2), &c._jackets[1]);
  EXPECT_EQ(&c.GetPantsIndex(1), &c._pants.front());
  EXPECT_EQ(&c.GetBootsIndex(3), &c._boots.back());
  EXPECT_EQ(&c.GetFullDress(4), &c._fullDress.back());
  // The first number on either side of the range: 0 lies just below the first entry, and 5 just
  // above the four full dresses.
  EXPECT_THROW(c.GetGlovesIndex(0), std::out_of_range);
  EXPECT_THROW(c.GetFullDress(5), std::out_of_range);
}

// One gloves tile built from its template in the shop's scene, as the grid builds it.
class Tile : public ::testing::Test {
 protected:
  void SetUp() override {
    w.open();
    tile = instantiate(*w.rt.scene(), *loadTemplate(w.rt, "templates/shop/tiles/GlovesTile"))->getComponent<garage::GlovesUi>();
    ASSERT_NE(tile, nullptr);
    // No grid is at work here to hand the tile its record, so the second pair of gloves is set by
    // hand before a test calls Initialize or Refresh.
    tile->_gloves = w.shop().playerSelection->_gloves[1];
  }
  std::string background() const { return tile->imageGlovesBackground->sprite.path(); }

  ShopWorld w;
  // Belongs to the scene inside w and is valid only as long as that scene is.
  garage::GlovesUi* tile = nullptr;
};

TEST_F(Tile, TakesTheTemplatesPictureAsItsPlaceholderOnCreation) {
  // Neither Initialize nor Refresh has been called, so the picture must have been taken while the
  // tile was being created.
  EXPECT_EQ(tile->UnPurchased.path(), "sprites/shop/placeholder.png");
}

TEST_F(Tile, ATemplateStateOfUnavailableKeepsTheRecordsBackgroundWhenNotOwned) {
  tile->state = garage::GlovesUi::GloverCurrentState::UnAvaliable;
  // Initialize leaves the record's own background in place for this state, whereas Refresh with
  // the same state puts the placeholder there.
  tile->Initialize();
  EXPECT_EQ(background(), tile->_gloves.GloveBackGround.path());
  EXPECT_EQ(tile->imageGloves->sprite.path(), tile->_gloves.GloveImage.path());
}

// Refresh sets the background from the state: one row per state.
TEST_F(Tile, RefreshShowsTheBackgroundOfItsState) {
  using S = garage::GlovesUi::GloverCurrentState;
  const std::pair<S, std::string> rows[] = {{S::Available, "sprites/shop/card.png"},
                                            {S::UnAvaliable, "sprites/shop/placeholder.png"},
                                            {S::Purchased, "sprites/shop/card_owned.png"}};
  for (const auto& [state, expected] : rows) {
    tile->state = state;
    tile->Refresh();
    EXPECT_EQ(background(), expected) << static_cast<int>(state);
  }
  // A value that matches none of the three states. Refresh must leave the picture alone, so what
  // remains is the one from the last row, and Purchased has to stay last in the table.
  tile->state = static_cast<S>(3);
  tile->Refresh();
  EXPECT_EQ(background(), "sprites/shop/card_owned.png");  // unchanged
}

}  // namespace
}  // namespace tf::test
