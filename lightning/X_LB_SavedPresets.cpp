/*
 * Looks up one look-and-feel value of a named preset and writes it into a lightning source. The
 * table is searched by preset name first, then a chain of comparisons picks the field, so filling
 * a whole look takes one call per value.
 */
#include "lightning/X_LB_SavedPresets.h"

#include "lightning/X_LB_LightningSource.h"

namespace tf {

namespace {

// kRows fills these members by position. Moving or adding one means changing every row to match,
// as two swapped bools or floats would still compile.
struct Row {
  std::string_view preset;
  Color color;
  bool thinStyle, darkStyle, fadeEffect;
  float lightSize;
  bool freezeShape;
  float segmentSize, flickeringStrength, streamingSpeed, branchAmount;
};

constexpr Color kMagenta{1, 0, 1, 1}, kWhite{1, 1, 1, 1}, kCyan{0, 1, 1, 1};

// lightSize and segmentSize in metres; streamingSpeed in texture lengths per second.
constexpr Row kRows[] = {
    {"cartoonEnergyStream", kMagenta, false, false, true, 60, false, 10, 1, 2, 10},
    {"cartoonImpactBolt", kWhite, false, false, true, 30, false, 7, 1, 0, 10},
    {"cartoonFeralBolt", kCyan, false, true, true, 50, false, 12, 1.5f, 10, 50},
    {"realisticLightning", kWhite, true, false, true, 60, true, 8, 1.2f, 1, 30},
};

}  // namespace

void X_LB_SavedPresets::GetPresetValues(X_LB_LightningSource& s, std::string_view valueName,
                                        std::string_view presetName) {
  // Asking for "segmentSize" of "cartoonImpactBolt" passes over the first row, matches the second
  // and writes 7.
  for (const Row& row : kRows) {
    if (row.preset != presetName) continue;
    if (valueName == "color") s.color = row.color;
    else if (valueName == "thinStyle") s.thinStyle = row.thinStyle;
    else if (valueName == "darkStyle") s.darkStyle = row.darkStyle;
    else if (valueName == "fadeEffect") s.fadeEffect = row.fadeEffect;
    else if (valueName == "lightSize") s.lightSize = row.lightSize;
    else if (valueName == "freezeShape") s.freezeShape = row.freezeShape;
    else if (valueName == "segmentSize") s.segmentSize = row.segmentSize;
    else if (valueName == "flickeringStrength") s.flickeringStrength = row.flickeringStrength;
    else if (valueName == "streamingSpeed") s.streamingSpeed = row.streamingSpeed;
    else if (valueName == "branchAmount") s.branchAmount = row.branchAmount;
    // Preset names are unique, so the search ends at the first match, even when valueName fitted
    // no branch.
    return;
  }
}

}  // namespace tf
