/*
 * Looks up catalogue pieces by number and returns the record itself, not a copy, so a write
 * through the result changes the catalogue.
 */
#include "garage/PlayerSelection.h"

#include "platform/core/Describe.h"

namespace tf::garage {

namespace {

// Number 1 gives list[0]; number 3 in a list of two asks for at(2) and throws. The reference holds
// only until the list is resized.
template <class Record>
Record& numbered(std::vector<Record>& list, int number) {
  // at() refuses 0 as well: size_t(-1) is past any list.
  return list.at(static_cast<size_t>(number - 1));
}

}  // namespace

void PlayerSelection::describe(ClassBuilder<PlayerSelection>& c) {
  c.TF_FIELD(_gloves).TF_FIELD(_helmets).TF_FIELD(_jackets).TF_FIELD(_pants).TF_FIELD(_boots).TF_FIELD(_fullDress);
}

Gloves& PlayerSelection::GetGlovesIndex(int GlovesIndex) { return numbered(_gloves, GlovesIndex); }
Helmets& PlayerSelection::GetHelmetIndex(int HelmetIndex) { return numbered(_helmets, HelmetIndex); }
Jackets& PlayerSelection::GetJacketIndex(int JacketIndex) { return numbered(_jackets, JacketIndex); }
Pants& PlayerSelection::GetPantsIndex(int PantsIndex) { return numbered(_pants, PantsIndex); }
Boots& PlayerSelection::GetBootsIndex(int BootsIndex) { return numbered(_boots, BootsIndex); }
FullDress& PlayerSelection::GetFullDress(int FullDressIndex) { return numbered(_fullDress, FullDressIndex); }

}  // namespace tf::garage
