// The six category grids, built once per visit on the shop's first frame: one tile per
// catalogue piece, drawn from its stored price, its buttons calling the shop with the
// tile's one-based number.
#include <string>

#include "garage/OutfitKeys.h"
#include "garage/PlayerSelectionInterface.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace tf::garage {

namespace {

namespace keys = outfitkeys;
using Shop = PlayerSelectionInterface;

// One kind's grid, under the names its catalogue record and tile class use.
template <class Tile, class Record>
struct Grid {
  // Member pointers let one build function serve six kinds whose records and tiles name the same
  // things differently.
  std::vector<Record> PlayerSelection::*catalogue;
  // Takes the one-based number, unlike the zero-based position in the price key.
  Record& (PlayerSelection::*lookup)(int);
  const Asset<Template>& mould;
  const ObjectRef& group;
  const char* pricePrefix;
  // A reference to the shop's own list, as mould and group are to its other members; a Grid is
  // made for a single build call and must not outlive the shop.
  std::vector<Ref<Tile>>& tiles;
  int Record::*price;
  int Tile::*number;
  Record Tile::*record;
  bool Tile::*owned;
  void (Shop::*buy)(int);
  void (Shop::*inspect)(int);
  // Some kinds' handlers log "Indez" and the number the tile was built with after the call.
  bool logAfterBuy = false;
  bool logAfterInspect = false;
};

// Hooks one button of a tile to a shop operation; a tile without that button is simply left
// unconnected.
template <class Tile>
void connect(Shop& shop, ui::Button* button, Tile& tile, int Tile::*number, void (Shop::*operation)(int), bool logAfter) {
  if (!button) return;
  // Copied now for the log line, whereas the operation gets the number the tile holds at the
  // moment of the click.
  const int built = tile.*number;
  // The listener holds Refs instead of the plain references passed in, and does nothing once the
  // shop or the tile no longer resolves.
  button->onClick.addListener([shop = Ref<Shop>(&shop), tile = Ref<Tile>(&tile), number, operation, logAfter, built] {
    Shop* s = shop.get();
    const Tile* t = tile.get();
    if (!s || !t) return;
    (s->*operation)(t->*number);
    if (logAfter) s->log("Indez" + std::to_string(built));
  });
}

// Builds one kind's tiles in catalogue order. Without a catalogue or a mould the grid stays empty,
// and the first copy that fails ends the loop, keeping the tiles already made. Nothing clears the
// tile list, so a second call would append another set.
template <class Tile, class Record>
void build(Shop& shop, const Grid<Tile, Record>& grid) {
  PlayerSelection* catalogue = shop.playerSelection.get();
  if (!catalogue || !grid.mould) return;
  const std::vector<Record>& list = catalogue->*grid.catalogue;
  for (int p = 0; p < static_cast<int>(list.size()); ++p) {
    // With p = 2 the third piece is looked up as number 3, its price is read under the prefix
    // followed by "2", and its tile carries number 3.
    Record& record = (catalogue->*grid.lookup)(p + 1);
    Object* copy = instantiate(shop.scene(), *grid.mould);
    Tile* tile = copy ? copy->getComponent<Tile>() : nullptr;
    if (!tile) {
      // A copy lacking the expected tile component is removed again, so that it does not stay
      // behind in the scene.
      if (copy) shop.scene().destroy(*copy);
      return;
    }
    // The grid places its children in sibling order, so the tiles stand in catalogue order.
    if (Object* group = grid.group.get()) copy->transform().setParent(&group->transform(), true);
    copy->transform().setLocalScale({1, 1, 0});
    tile->*grid.number = p + 1;
    // The stored price is written through the reference into the record itself first, so the
    // tile's copy made on the next line carries it too.
    record.*grid.price = shop.stored(grid.pricePrefix + std::to_string(p));
    tile->*grid.record = record;
    // A stored price of 0 means owned. Both the flag and the state are set, since Initialize tests
    // the flag and Refresh draws by the state.
    if (record.*grid.price == 0) {
      tile->*grid.owned = true;
      tile->state = decltype(tile->state)::Purchased;
    }
    // Runs only after number, record, flag and state are in place, because it draws from them.
    tile->Initialize();
    grid.tiles.push_back(tile);
    connect(shop, tile->BuyButton.get(), *tile, grid.number, grid.buy, grid.logAfterBuy);
    connect(shop, tile->InspectButton.get(), *tile, grid.number, grid.inspect, grid.logAfterInspect);
  }
}

}  // namespace

// Leaves both log flags at their default, so clicks on these tiles call the shop without a log
// line.
void PlayerSelectionInterface::InitializeGlovesSpecsUI() {
  build(*this, Grid<GlovesUi, Gloves>{&PlayerSelection::_gloves, &PlayerSelection::GetGlovesIndex, GlovesMould,
                                      GlovesGroup, keys::kGlovesPrice, _glovesUi, &Gloves::GlovePrice,
                                      &GlovesUi::index, &GlovesUi::_gloves, &GlovesUi::PurchasedGloves,
                                      &Shop::BuyGlove, &Shop::SelectGlove_Selection});
}

void PlayerSelectionInterface::InitializeHelmetsSpecsUI() {
  build(*this, Grid<HelmetUi, Helmets>{&PlayerSelection::_helmets, &PlayerSelection::GetHelmetIndex, HelmetMould,
                                       HelmetGroup, keys::kHelmetsPrice, _helmetui, &Helmets::HelmetPrice,
                                       &HelmetUi::index, &HelmetUi::_helmet, &HelmetUi::PurchasedHelmet,
                                       &Shop::BuyHelmet, &Shop::SelectHelmet_Selection});
}

// Both flags are on: buying or inspecting the second jacket logs "Indez2" once the operation has
// returned.
void PlayerSelectionInterface::InitializeJacketsSpecsUI() {
  build(*this, Grid<JacketUi, Jackets>{&PlayerSelection::_jackets, &PlayerSelection::GetJacketIndex, JacketMould,
                                       JacketGroup, keys::kJacketsPrice, _jacketUi, &Jackets::JacketPrice,
                                       &JacketUi::index, &JacketUi::_jacket, &JacketUi::PurchasedJacket,
                                       &Shop::BuyJacket, &Shop::Selectjacket_Selection, true, true});
}

// Logs after inspecting only; the two flags stand in the order buy, inspect.
void PlayerSelectionInterface::InitializePantsSpecsUI() {
  build(*this, Grid<PantsUi, Pants>{&PlayerSelection::_pants, &PlayerSelection::GetPantsIndex, PantMould, PantGroup,
                                    keys::kPantsPrice, _pantUi, &Pants::PantPrice, &PantsUi::index,
                                    &PantsUi::_pants, &PantsUi::PurchasedPants, &Shop::BuyPants,
                                    &Shop::Selectpant_Selection, false, true});
}

// The reverse of the pants: buying is logged, inspecting is not. The tile's number is called
// bootindex here.
void PlayerSelectionInterface::InitializeBootsSpecsUI() {
  build(*this, Grid<BootsUi, Boots>{&PlayerSelection::_boots, &PlayerSelection::GetBootsIndex, BootsMould,
                                    BootsGroup, keys::kBootsPrice, _bootsUi, &Boots::BootPrice,
                                    &BootsUi::bootindex, &BootsUi::_boots, &BootsUi::PurchasedBoot, &Shop::BuyBoot,
                                    &Shop::SelectBoots_Selection, true, false});
}

void PlayerSelectionInterface::InitializeFulldressSpecsUI() {
  build(*this, Grid<FullDressUi, garage::FullDress>{
                   &PlayerSelection::_fullDress, &PlayerSelection::GetFullDress, FullDressMould, FullDressGroup,
                   keys::kFullDressPrice, _fullDressUi, &garage::FullDress::FullDressPrice, &FullDressUi::index,
                   &FullDressUi::_fullDress, &FullDressUi::PurchasedFullDress, &Shop::BuyFullDress,
                   &Shop::SelectFullDress_Selection});
  // This is the only one of the six builders that refreshes the shop, and it does so even when
  // build stopped early. A grid built after this one would not be covered by the call.
  UpdateUi();
}

}  // namespace tf::garage
