#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace tf {

class X_LB_Segment;
class X_LB_Branch;
class X_LB_Bolt;
class X_LB_Sounds;

// A procedural lightning source that levels place as decoration. From its own position
// it throws a chain of bolts through `targets`: source to the first target, that target
// to the second, and so on. Each bolt is a row of pooled segments that flicker, stream
// their texture and sprout short-lived branches; when a strike ends they fade out. All
// segments, branches and bolts are made at start-up and only pooled afterwards.
//
// Expected children: "Pool", "PoolBranches", "Sound" (an AudioSource and X_LB_Sounds),
// "Light" (the main light) and "Gizmo" (a renderer marking the source while editing).
class X_LB_LightningSource : public Component {
 public:
  TF_COMPONENT(X_LB_LightningSource);
  enum class Presets { cartoonEnergyStream, cartoonImpactBolt, cartoonFeralBolt, realisticLightning, CUSTOM };

  int numberOfSegmentsInPool = 50;
  int numberOfBranchesInPool = 50;
  Asset<Texture> textureNormal;
  Asset<Texture> textureFade;
  Asset<Texture> textureThin;
  Asset<Texture> textureDark;
  ObjectRef pool;
  ObjectRef poolBranches;
  Ref<MeshRenderer> gizmo;
  std::vector<Ref<X_LB_Segment>> allSegmentsInPool;  // free segments, taken from the front
  std::vector<Ref<X_LB_Branch>> allBranchesInPool;   // free branches, taken from the front
  std::vector<Ref<X_LB_Bolt>> allBolts;              // one per target, in target order
  Asset<Template> segmentMould;
  Asset<Template> branchMould;
  Asset<Template> boltMould;
  std::vector<Ref<X_LB_Segment>> allSegmentsTogether;
  std::vector<Ref<X_LB_Branch>> allBranchesTogether;
  std::vector<Ref<X_LB_Bolt>> allBoltsInit;
  float branchCreationMoment = 10;  // a segment's branch counter threshold
  float minNumberOfSegments = 2;
  float impactTimeForOne = 0.1f;  // s, one single strike; also the base of the fade time
  bool striking = false;
  Ref<AudioSource> sound;
  Ref<X_LB_Sounds> sounds;
  Ref<Light> mainLight;
  // The strike builder's working values (StrikeAction).
  ObjectRef startingPoint;
  ObjectRef currentTarget;
  Ref<X_LB_Bolt> currentBolt;
  float distanceToTarget = 0;  // m
  float numberOfSegmentsFloat = 0;
  int numberOfSegments = 0;
  int numberOfSegmentsActive = 0;
  int numberOfSegmentsMissing = 0;
  Ref<X_LB_Segment> currentSegment;
  Ref<X_LB_Segment> lastSegmentForEndCap;
  Vec3 chainSpace{0};  // from one chain point to the next
  Vec3 chainPoint{0};
  Vec3 flickerOffset{0};
  float segmentCount = 0;
  std::vector<Vec3> chainPoints;        // the bolt being built, evenly spaced
  std::vector<Vec3> flickeringOffsets;  // added to those points; empty between strikes
  // The user's own (CUSTOM) look, kept while a named preset is active.
  Color savedColor;
  bool savedThinStyle = false;
  bool savedDarkStyle = false;
  bool savedFadeEffect = false;
  float savedLightSize = 0;
  bool savedFreezeShape = false;
  float savedSegmentSize = 0;
  float savedFlickeringStrength = 0;
  float savedSteramingSpeed = 0;
  float savedBranchAmount = 0;
  Presets oldPreset = Presets::cartoonEnergyStream;  // seen at the preset watcher's last tick
  bool strike = false;     // while set, every tick rebuilds the bolts
  bool strikeBool = false;  // strike's mirror after a toggle
  bool strikeRandomly = false;
  int strikeRandomlyRate = 0;  // one chance in this many per tick
  std::vector<ObjectRef> targets;
  std::vector<std::string> callMethodOnImpact;  // per target: operation called on it while struck
  std::vector<bool> callMethodOnImpactBool;     // per target: whether to make that call
  bool soundOn = false;
  bool autoplayStrikeOn = false;
  Presets presets = Presets::cartoonEnergyStream;
  // The ten look-and-feel values a preset sets, color to freezeShape.
  Color color;
  bool thinStyle = false;
  bool darkStyle = false;  // wins over thinStyle
  bool fadeEffect = true;
  float lightSize = 0;  // m, range of the segment lamps and the main light; 0 or less: off
  float segmentSize = 0;  // m, wanted length of one segment; the scene gives a positive one
  float flickeringStrength = 0;  // m, largest random offset of a chain point per axis
  float streamingSpeed = 0;  // texture lengths per second
  float branchAmount = 0;  // how often segments sprout branches
  bool freezeShape = false;  // one set of offsets for a whole strike
  int framerate = 0;  // ticks per second of game time; the scene gives a positive one

  // Sets the ten values from the preset table (CUSTOM changes nothing).
  void GetPresetValues(Presets preset);
  void LoadTextures();

  // Strikes (X_LB_LightningSourceStrike.cpp).
  void Strike();          // continuous strike on or off
  void StrikeOnce();      // on for impactTimeForOne
  void StrikeRandomly();  // random single strikes on or off
  void StrikeAction();    // builds every bolt for the current targets
  Routine EndStrike(float delay);
  void UpdateTargetsList();
  Vec3 GetFlickerOffset();

  // How many segments a bolt of `length` metres gets: length / segmentSize, at least
  // minNumberOfSegments, rounded to the nearest whole number with halves to the even one.
  int segmentsFor(float length) const;
  float segmentsFloat(float length) const;  // the same before rounding

 protected:
  void awake() override;

 private:
  void startUp();
  void makePools();
  Object* makeBolt(int index);
  // The ten look-and-feel values, live and saved, side by side.
  auto look() {
    return std::tie(color, thinStyle, darkStyle, fadeEffect, lightSize, freezeShape, segmentSize, flickeringStrength,
                    streamingSpeed, branchAmount);
  }
  auto savedLook() {
    return std::tie(savedColor, savedThinStyle, savedDarkStyle, savedFadeEffect, savedLightSize, savedFreezeShape,
                    savedSegmentSize, savedFlickeringStrength, savedSteramingSpeed, savedBranchAmount);
  }
  void copyLookToSaved();
  void copySavedToLook();
  Routine presetWatcher();
  Routine strikeLoop();
  void tick();
  void buildBolt(size_t index);
  // The flicker offset of chain point k of a bolt of n segments (see buildBolt).
  Vec3 offsetAt(size_t k, size_t n);
  float tickSeconds() const;
};

}  // namespace tf

TF_ENUM(tf::X_LB_LightningSource::Presets, "cartoonEnergyStream", "cartoonImpactBolt", "cartoonFeralBolt",
        "realisticLightning", "CUSTOM");
