#pragma once
#include <vector>

#include "garage/OutfitRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf::garage {

// The outfit catalogue: every piece of every kind, in display order. A piece's place
// in its list is its number everywhere else (price and "Selected" keys, the rider's
// piece lists); tiles and buttons count from 1, so the lookups do too.
class PlayerSelection : public Component {
 public:
  TF_COMPONENT(PlayerSelection);
  std::vector<Gloves> _gloves;
  std::vector<Helmets> _helmets;
  std::vector<Jackets> _jackets;
  std::vector<Pants> _pants;
  std::vector<Boots> _boots;
  std::vector<FullDress> _fullDress;

  // The piece numbered n (1 for the first); a number outside 1..size throws std::out_of_range.
  Gloves& GetGlovesIndex(int GlovesIndex);
  Helmets& GetHelmetIndex(int HelmetIndex);
  Jackets& GetJacketIndex(int JacketIndex);
  Pants& GetPantsIndex(int PantsIndex);
  Boots& GetBootsIndex(int BootsIndex);
  FullDress& GetFullDress(int FullDressIndex);
};

}  // namespace tf::garage
