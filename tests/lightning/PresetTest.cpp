/*
 * Checks how a lightning source takes on a named preset and how it keeps the custom look
 * meanwhile. Ten live fields and their ten saved twins are each read into one record, so a single
 * comparison covers a whole look. Some tests call the preset functions directly and look at once;
 * others only assign the source's preset field and run frames, because the source acts on the
 * change during its own update.
 */
#include <gtest/gtest.h>

#include "lightning/X_LB_SavedPresets.h"
#include "tests/lightning/LightningWorld.h"

namespace tf::test {
namespace {

using Presets = X_LB_LightningSource::Presets;

// The ten look-and-feel values, live or saved, in one comparable record.
struct Look {
  Color color;
  bool thin, dark, fade;
  float light;
  bool freeze;
  float size, flicker, streaming, branches;
  bool operator==(const Look&) const = default;
};

// The values are matched by position, so this list, the one for the saved fields and each preset
// row must follow the member order of the record. Two swapped floats would still compile.
Look live(const X_LB_LightningSource& s) {
  return {s.color,       s.thinStyle,   s.darkStyle,          s.fadeEffect,     s.lightSize,
          s.freezeShape, s.segmentSize, s.flickeringStrength, s.streamingSpeed, s.branchAmount};
}
Look saved(const X_LB_LightningSource& s) {
  return {s.savedColor,       s.savedThinStyle,   s.savedDarkStyle,          s.savedFadeEffect,     s.savedLightSize,
          s.savedFreezeShape, s.savedSegmentSize, s.savedFlickeringStrength, s.savedSteramingSpeed, s.savedBranchAmount};
}

// Writes the live fields only; the chosen preset and the saved look stay as they were.
void setLook(X_LB_LightningSource& s, const Look& l) {
  s.color = l.color;
  s.thinStyle = l.thin;
  s.darkStyle = l.dark;
  s.fadeEffect = l.fade;
  s.lightSize = l.light;
  s.freezeShape = l.freeze;
  s.segmentSize = l.size;
  s.flickeringStrength = l.flicker;
  s.streamingSpeed = l.streaming;
  s.branchAmount = l.branches;
}

// Lets a failed comparison print both looks value by value; GoogleTest finds it because it sits in
// the same namespace as the record.
std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << "color " << l.color.r << "," << l.color.g << "," << l.color.b << "," << l.color.a << " thin " << l.thin
             << " dark " << l.dark << " fade " << l.fade << " light " << l.light << " freeze " << l.freeze << " size "
             << l.size << " flicker " << l.flicker << " streaming " << l.streaming << " branches " << l.branches;
}

// The same look as the record below, in the form the source template takes, so a value changed in
// one has to change in the other.
const Json kCustomLook = {{"color", {0.2, 0.4, 0.6, 0.8}}, {"thinStyle", true},       {"darkStyle", true},
                          {"fadeEffect", false},           {"lightSize", 7},          {"freezeShape", true},
                          {"segmentSize", 3},              {"flickeringStrength", 0.5}, {"streamingSpeed", 4},
                          {"branchAmount", 20}};
const Look kCustom{{0.2f, 0.4f, 0.6f, 0.8f}, true, true, false, 7, true, 3, 0.5f, 4, 20};

TEST(Presets, EachNamedPresetSetsItsTenValues) {
  struct Case {
    Presets preset;
    Look look;  // none for CUSTOM: nothing changes
    bool changes;
  };
  const Case cases[] = {
      {Presets::cartoonEnergyStream, {{1, 0, 1, 1}, false, false, true, 60, false, 10, 1, 2, 10}, true},
      {Presets::cartoonImpactBolt, {{1, 1, 1, 1}, false, false, true, 30, false, 7, 1, 0, 10}, true},
      {Presets::cartoonFeralBolt, {{0, 1, 1, 1}, false, true, true, 50, false, 12, 1.5f, 10, 50}, true},
      {Presets::realisticLightning, {{1, 1, 1, 1}, true, false, true, 60, true, 8, 1.2f, 1, 30}, true},
      {Presets::CUSTOM, {}, false},
  };
  // Two starting looks between them differ from every row in every value, so each
  // value is seen to be written.
  const Look plain{{0, 0, 0, 0}, false, false, false, 1, false, 1, 0.1f, 0.5f, 1};
  LightningWorld w;
  X_LB_LightningSource& s = w.source(kCustomLook);
  for (const Case& c : cases) {
    for (const Look& start : {kCustom, plain}) {
      SCOPED_TRACE(static_cast<int>(c.preset));
      setLook(s, start);
      s.GetPresetValues(c.preset);
      EXPECT_EQ(live(s), c.changes ? c.look : start);
    }
  }
}

TEST(Presets, UnknownPresetOrValueNamesChangeNothing) {
  LightningWorld w;
  X_LB_LightningSource& s = w.source(kCustomLook);
  // The value name comes before the preset name. Both are matched exactly: the lower-case preset
  // and the spelling with a u find nothing, and CUSTOM has no values to give.
  X_LB_SavedPresets::GetPresetValues(s, "color", "CUSTOM");
  X_LB_SavedPresets::GetPresetValues(s, "color", "cartoonferalbolt");
  X_LB_SavedPresets::GetPresetValues(s, "colour", "cartoonFeralBolt");
  X_LB_SavedPresets::GetPresetValues(s, "", "");
  EXPECT_EQ(live(s), kCustom);
  X_LB_SavedPresets::GetPresetValues(s, "lightSize", "cartoonFeralBolt");
  EXPECT_EQ(s.lightSize, 50) << "one value only";
  EXPECT_EQ(s.segmentSize, 3);
}

TEST(Presets, ASceneThatChoosesAPresetStartsWithItAndSavesIt) {
  LightningWorld w;
  Json fields = kCustomLook;
  fields["presets"] = "realisticLightning";
  // The custom look already has thinStyle on, as the preset does; turning it off here makes the
  // check below prove that the preset wrote it.
  fields["thinStyle"] = false;
  X_LB_LightningSource& s = w.source(fields);
  const Look realistic{{1, 1, 1, 1}, true, false, true, 60, true, 8, 1.2f, 1, 30};
  EXPECT_TRUE(s.thinStyle);
  EXPECT_TRUE(s.freezeShape);
  EXPECT_EQ(live(s), realistic);
  EXPECT_EQ(saved(s), realistic) << "the saved custom look is the preset's";
  EXPECT_EQ(s.oldPreset, Presets::realisticLightning);
}

TEST(Presets, SwitchingAwayFromCustomAndBackRestoresTheCustomLook) {
  LightningWorld w;
  X_LB_LightningSource& s = w.source(kCustomLook);
  w.frames(1);
  ASSERT_EQ(live(s), kCustom);

  s.presets = Presets::cartoonFeralBolt;
  w.frames(2);
  EXPECT_EQ(live(s).color, (Color{0, 1, 1, 1}));
  EXPECT_EQ(saved(s), kCustom);

  // Named to named: the saved custom look is left alone.
  s.presets = Presets::cartoonImpactBolt;
  w.frames(2);
  EXPECT_EQ(live(s).size, 7);
  EXPECT_EQ(saved(s), kCustom);

  s.presets = Presets::CUSTOM;
  w.frames(2);
  EXPECT_EQ(live(s), kCustom) << "all ten values come back";
  EXPECT_EQ(s.oldPreset, Presets::CUSTOM);
}

// A change made while CUSTOM is live is what comes back after the next named preset.
TEST(Presets, TheCustomLookSavedIsTheOneLiveWhenCustomWasLeft) {
  LightningWorld w;
  X_LB_LightningSource& s = w.source(kCustomLook);
  w.frames(1);
  // No frame runs between this change and the switch, so 42 comes back only if the source saves
  // its live values when it leaves CUSTOM; a copy taken earlier would still hold 3.
  s.segmentSize = 42;
  s.presets = Presets::cartoonEnergyStream;
  w.frames(2);
  s.presets = Presets::CUSTOM;
  w.frames(2);
  EXPECT_EQ(s.segmentSize, 42);
}

}  // namespace
}  // namespace tf::test
