#pragma once
#include <string_view>

namespace tf {

class X_LB_LightningSource;

// The four named looks of a lightning source. Each row sets the ten look-and-feel
// values; CUSTOM has no row, so asking for it changes nothing.
class X_LB_SavedPresets {
 public:
  // Writes the one value `valueName` ("color", "thinStyle" ... "branchAmount") of the
  // preset `presetName` into the source; an unknown preset or value changes nothing.
  static void GetPresetValues(X_LB_LightningSource& source, std::string_view valueName, std::string_view presetName);
};

}  // namespace tf
