/*
 * Reads the shop's six tile classes, whose fields have different names, through one common shape.
 * Each row of the table pairs a kind's store keys and shop methods with a small function that
 * hands the right member pointers to a shared template, which copies what the tile shows at that
 * moment. Tests take the rows as parameters or walk them in a loop, press the buttons a view
 * points to, and ask for a new view afterwards, since an old one keeps its copied values. Some
 * tests pick rows by position, so the order matters: gloves first, the dress last.
 */
#pragma once
// The six outfit kinds as the tests see them: one row per kind with its keys, its
// buttons and what a tile of it shows, so one test covers every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/PlayerSelectionInterface.h"
#include "platform/core/Object.h"

namespace tf::test {

using garage::PlayerSelectionInterface;
using Shop = garage::PlayerSelectionInterface;

// What one tile shows, under the names its class gives its fields.
struct TileView {
  // Null when the piece has no tile; the other fields then keep their defaults, so check this one
  // first.
  Object* tile = nullptr;
  Object* buy = nullptr;
  Object* inspect = nullptr;
  // Counts from 1, while p counts from 0: the tile at p = 2 has number 3.
  int number = 0;
  // The tile's own enum as a number; the tests expect 0 for a piece on sale and 2 for an owned
  // one.
  int state = 0;
  // Can differ from state: right after a purchase state is 2 while this is still false, and it
  // turns true on the next visit.
  bool ownedFlag = false;
  std::string caption;
  std::string background;  // sprite paths; "" for none
  std::string picture;
  std::string label;
  // Taken from the tile's catalogue record, to compare with the picture actually drawn.
  std::string recordPicture;
};

struct Kind {
  const char* name;
  const char* tab;          // the tab's object below the shop
  // The piece's index from 0 is appended, so "GlovesPrice2" is the third pair; a stored price of 0
  // means owned.
  const char* pricePrefix;  // "GlovesPrice"
  const char* recordKey;    // "BuyGlove"
  const char* selectedKey;  // "SelectedGlove"
  const char* balanceKey;   // "Coins" or "Diamonds"
  // Takes the piece's number from 1: BuyFullDress(1) pays the price under "FullDressPrice0".
  void (Shop::*buy)(int);
  void (Shop::*inspect)(int);
  int tileCount;
  // A plain function pointer, so the lambdas in the table can capture nothing and get the shop as
  // an argument.
  TileView (*tile)(Shop& shop, int p);
  // The objects of piece p on a character (a full dress: its gloves).
  ObjectRef (*piece)(Shop& shop, int character, int p);
  const char* afterBuyLog;      // "Indez" after the buy call, or null
  const char* afterInspectLog;  // likewise after the inspect call
};

namespace detail {

inline std::string pathOf(const Asset<ui::Sprite>& s) { return s ? s.path() : ""; }
inline std::string spriteOf(const Ref<ui::Image>& i) { return i ? pathOf(i->sprite) : ""; }
inline Object* objectOf(const Ref<ui::Button>& b) { return b ? &b->object() : nullptr; }

// Fields whose names differ between the tile classes come in as member pointers; the buttons,
// state and imageLabel have the same name in all six and are read directly.
template <class Tile, class Record>
TileView view(const std::vector<Ref<Tile>>& tiles, int p, int Tile::*number, bool Tile::*owned,
              Ref<ui::Text> Tile::*caption, Ref<ui::Image> Tile::*background, Ref<ui::Image> Tile::*picture,
              Record Tile::*record, Asset<ui::Sprite> Record::*recordPicture) {
  TileView v;
  // A p outside the grid or an empty reference gives the default view instead of a crash: p = 3
  // with three gloves returns a null tile.
  if (p < 0 || p >= static_cast<int>(tiles.size()) || !tiles[static_cast<size_t>(p)]) return v;
  const Tile& t = *tiles[static_cast<size_t>(p)];
  v.tile = &t.object();
  v.buy = objectOf(t.BuyButton);
  v.inspect = objectOf(t.InspectButton);
  v.number = t.*number;
  v.state = static_cast<int>(t.state);
  v.ownedFlag = t.*owned;
  v.caption = (t.*caption) ? (t.*caption)->text : "";
  v.background = spriteOf(t.*background);
  v.picture = spriteOf(t.*picture);
  v.label = spriteOf(t.imageLabel);
  v.recordPicture = pathOf((t.*record).*recordPicture);
  return v;
}

// The list is a template argument, so each instance is an ordinary function that fits Kind::piece.
template <std::vector<ObjectRef> Shop::PlayerSpecification::*list>
ObjectRef singlePiece(Shop& shop, int character, int p) {
  // at() throws on a bad character or piece, unlike view, which returns an empty result.
  const auto& pieces = shop._characterSelection.at(static_cast<size_t>(character))._PlayerSpecfication.*list;
  return pieces.at(static_cast<size_t>(p));
}

// A dress is a record of several pieces rather than one object, so its gloves stand for the whole.
inline ObjectRef dressGloves(Shop& shop, int character, int p) {
  return shop._characterSelection.at(static_cast<size_t>(character))._PlayerSpecfication._FullDress.at(static_cast<size_t>(p)).Glove;
}

}  // namespace detail

inline const std::vector<Kind>& kinds() {
  using namespace garage;
  using S = Shop::PlayerSpecification;
  // Built on the first call and kept, so references to its rows stay valid for the whole run.
  static const std::vector<Kind> all = {
      {"Gloves", "Canvas/Tabs/GlovesTab", "GlovesPrice", "BuyGlove", "SelectedGlove", "Coins", &Shop::BuyGlove,
       &Shop::SelectGlove_Selection, 3,
       [](Shop& s, int p) {
         return detail::view(s._glovesUi, p, &GlovesUi::index, &GlovesUi::PurchasedGloves, &GlovesUi::TextPrice,
                             &GlovesUi::imageGlovesBackground, &GlovesUi::imageGloves, &GlovesUi::_gloves,
                             &Gloves::GloveImage);
       },
       detail::singlePiece<&S::Glove>, nullptr, nullptr},
      {"Helmet", "Canvas/Tabs/HelmetTab", "HelmetsPrice", "BuyHelmet", "SelectedHelmet", "Coins", &Shop::BuyHelmet,
       &Shop::SelectHelmet_Selection, 3,
       [](Shop& s, int p) {
         // HelmetUi::HelmetPrice is the caption's text, not the number of the same name in the
         // catalogue record.
         return detail::view(s._helmetui, p, &HelmetUi::index, &HelmetUi::PurchasedHelmet, &HelmetUi::HelmetPrice,
                             &HelmetUi::imageHelmetBackground, &HelmetUi::imageHelmet, &HelmetUi::_helmet,
                             &Helmets::HelmetImage);
       },
       detail::singlePiece<&S::Helmet>, nullptr, nullptr},
      {"Jacket", "Canvas/Tabs/JacketTab", "JacketsPrice", "BuyJacket", "SelectedJacket", "Coins", &Shop::BuyJacket,
       &Shop::Selectjacket_Selection, 3,
       [](Shop& s, int p) {
         return detail::view(s._jacketUi, p, &JacketUi::index, &JacketUi::PurchasedJacket, &JacketUi::JacketPrice,
                             &JacketUi::imageJacketBackground, &JacketUi::imageJacket, &JacketUi::_jacket,
                             &Jackets::JacketImage);
       },
       detail::singlePiece<&S::Jacket>, "Indez", "Indez"},
      {"Pants", "Canvas/Tabs/PantsTab", "PantsPrice", "BuyPant", "SelectedPant", "Coins", &Shop::BuyPants,
       &Shop::Selectpant_Selection, 3,
       [](Shop& s, int p) {
         return detail::view(s._pantUi, p, &PantsUi::index, &PantsUi::PurchasedPants, &PantsUi::TextPrice,
                             &PantsUi::imagePantsBackground, &PantsUi::imagePants, &PantsUi::_pants,
                             &Pants::PantImage);
       },
       detail::singlePiece<&S::Pant>, nullptr, "Indez"},
      {"Boots", "Canvas/Tabs/BootsTab", "BootsPrice", "BuyBoot", "SelectedBoot", "Coins", &Shop::BuyBoot,
       &Shop::SelectBoots_Selection, 3,
       [](Shop& s, int p) {
         // The boots' tile calls its number bootindex, where the other five use index.
         return detail::view(s._bootsUi, p, &BootsUi::bootindex, &BootsUi::PurchasedBoot, &BootsUi::TextPrice,
                             &BootsUi::imageBootsBackground, &BootsUi::imageBoots, &BootsUi::_boots,
                             &Boots::BootImage);
       },
       detail::singlePiece<&S::Boot>, "Indez", nullptr},
      {"FullDress", "Canvas/Tabs/FullDressTab", "FullDressPrice", "BuyFullDress", "SelectedFullDress", "Diamonds",
       &Shop::BuyFullDress, &Shop::SelectFullDress_Selection, 4,
       [](Shop& s, int p) {
         return detail::view(s._fullDressUi, p, &FullDressUi::index, &FullDressUi::PurchasedFullDress,
                             &FullDressUi::TextPrice, &FullDressUi::imageFullDressBackground,
                             &FullDressUi::imageFullDress, &FullDressUi::_fullDress,
                             &garage::FullDress::FullDressImage);
       },
       detail::dressGloves, nullptr, nullptr},
  };
  return all;
}

// GoogleTest finds this by argument lookup, so it has to stay in Kind's namespace; without it a
// failure would print the row's raw bytes.
inline void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

// Becomes part of the test's name, so each row's name must be unique and made of letters and
// digits only.
inline std::string kindName(const ::testing::TestParamInfo<Kind>& info) { return info.param.name; }

}  // namespace tf::test
