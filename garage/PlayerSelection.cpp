#include "garage/PlayerSelection.h"

namespace tf::garage {

namespace {

template <class Record>
Record& numbered(std::vector<Record>& list, int number) {
  // at() refuses 0 as well: size_t(-1) is past any list.
  return list.at(static_cast<size_t>(number - 1));
}

}  // namespace

void PlayerSelection::describe(ClassBuilder<PlayerSelection>& c) {
  c.field("_gloves", &PlayerSelection::_gloves)
      .field("_helmets", &PlayerSelection::_helmets)
      .field("_jackets", &PlayerSelection::_jackets)
      .field("_pants", &PlayerSelection::_pants)
      .field("_boots", &PlayerSelection::_boots)
      .field("_fullDress", &PlayerSelection::_fullDress);
}

Gloves& PlayerSelection::GetGlovesIndex(int GlovesIndex) { return numbered(_gloves, GlovesIndex); }
Helmets& PlayerSelection::GetHelmetIndex(int HelmetIndex) { return numbered(_helmets, HelmetIndex); }
Jackets& PlayerSelection::GetJacketIndex(int JacketIndex) { return numbered(_jackets, JacketIndex); }
Pants& PlayerSelection::GetPantsIndex(int PantsIndex) { return numbered(_pants, PantsIndex); }
Boots& PlayerSelection::GetBootsIndex(int BootsIndex) { return numbered(_boots, BootsIndex); }
FullDress& PlayerSelection::GetFullDress(int FullDressIndex) { return numbered(_fullDress, FullDressIndex); }

}  // namespace tf::garage
