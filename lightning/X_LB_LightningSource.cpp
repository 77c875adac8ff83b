/*
 * Sets a lightning source up and keeps its look in step with the chosen preset. On waking it loads
 * textures and moulds, finds its helper children, builds pools of segments and branches plus a
 * bolt per target, and lets the pieces initialise themselves against the source. Two routines then
 * start, one for striking and one that watches the preset. The pieces share the source's lists, so
 * these have to be gathered and sized before the pieces are initialised.
 */
#include "lightning/X_LB_LightningSource.h"

#include <algorithm>
#include <exception>
#include <string>

#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_SavedPresets.h"
#include "lightning/X_LB_Segment.h"
#include "lightning/X_LB_Sounds.h"
#include "platform/core/Describe.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

// A list of flags, as the per-target call switches are written: [true, false, true].
// (std::vector<bool> packs its bits, so the general list codec cannot hand out a bool&.)
template <>
struct tf::FieldCodec<std::vector<bool>> {
  // Reads into a separate list and moves it over at the end, so a bad item leaves the old flags as
  // they were.
  static void read(const Json& j, std::vector<bool>& v, FieldReader& r) {
    std::vector<bool> out(json::listSize(j));
    for (size_t i = 0; i < out.size(); ++i) {
      bool flag = false;
      try {
        FieldCodec<bool>::read(json::listItem(j, i), flag, r);
      } catch (const FieldError& e) {
        // Puts the item's position in front of the message, for example "[1]: " for the second
        // flag.
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
      out[i] = flag;
    }
    v = std::move(out);
  }
  static void write(const std::vector<bool>& v, Json& out) {
    json::makeList(out);
    for (bool flag : v) FieldCodec<bool>::write(flag, json::appendListItem(out));
  }
};

namespace tf {

namespace {

// Resources are loaded by path from the content folder's resources/.
std::string resource(const char* path) { return std::string("resources/") + path; }

// The ten look-and-feel values by the names the preset table knows them by, in the
// order they are asked for.
constexpr const char* kLookValues[] = {"color",          "thinStyle",   "darkStyle",   "fadeEffect",
                                       "lightSize",      "freezeShape", "segmentSize", "flickeringStrength",
                                       "streamingSpeed", "branchAmount"};

}  // namespace

void X_LB_LightningSource::describe(ClassBuilder<X_LB_LightningSource>& c) {
  c.TF_FIELD(numberOfSegmentsInPool)
      .TF_FIELD(numberOfBranchesInPool)
      .TF_STATE(textureNormal)
      .TF_STATE(textureFade)
      .TF_STATE(textureThin)
      .TF_STATE(textureDark)
      .TF_STATE(pool)
      .TF_STATE(poolBranches)
      .TF_STATE(gizmo)
      .TF_STATE(allSegmentsInPool)
      .TF_STATE(allBranchesInPool)
      .TF_STATE(allBolts)
      .TF_STATE(segmentMould)
      .TF_STATE(branchMould)
      .TF_STATE(boltMould)
      .TF_STATE(allSegmentsTogether)
      .TF_STATE(allBranchesTogether)
      .TF_STATE(allBoltsInit)
      .TF_STATE(branchCreationMoment)
      .TF_FIELD(minNumberOfSegments)
      .TF_STATE(impactTimeForOne)
      .TF_STATE(striking)
      .TF_STATE(sound)
      .TF_STATE(sounds)
      .TF_STATE(mainLight)
      .TF_STATE(startingPoint)
      .TF_STATE(currentTarget)
      .TF_STATE(currentBolt)
      .TF_STATE(distanceToTarget)
      .TF_STATE(numberOfSegmentsFloat)
      .TF_STATE(numberOfSegments)
      .TF_STATE(numberOfSegmentsActive)
      .TF_STATE(numberOfSegmentsMissing)
      .TF_STATE(currentSegment)
      .TF_STATE(lastSegmentForEndCap)
      .TF_STATE(chainSpace)
      .TF_STATE(chainPoint)
      .TF_STATE(flickerOffset)
      .TF_STATE(segmentCount)
      .TF_STATE(chainPoints)
      .TF_STATE(flickeringOffsets)
      .TF_STATE(savedColor)
      .TF_STATE(savedThinStyle)
      .TF_STATE(savedDarkStyle)
      .TF_STATE(savedFadeEffect)
      .TF_STATE(savedLightSize)
      .TF_STATE(savedFreezeShape)
      .TF_STATE(savedSegmentSize)
      .TF_STATE(savedFlickeringStrength)
      .TF_STATE(savedSteramingSpeed)
      .TF_STATE(savedBranchAmount)
      .TF_STATE(oldPreset)
      .TF_FIELD(strike)
      .TF_STATE(strikeBool)
      .TF_FIELD(strikeRandomly)
      .TF_FIELD(strikeRandomlyRate)
      .TF_FIELD(targets)
      .TF_FIELD(callMethodOnImpact)
      .TF_FIELD(callMethodOnImpactBool)
      .TF_FIELD(soundOn)
      .TF_FIELD(autoplayStrikeOn)
      .TF_FIELD(presets)
      .TF_FIELD(color)
      .TF_FIELD(thinStyle)
      .TF_FIELD(darkStyle)
      .TF_FIELD(fadeEffect)
      .TF_FIELD(lightSize)
      .TF_FIELD(segmentSize)
      .TF_FIELD(flickeringStrength)
      .TF_FIELD(streamingSpeed)
      .TF_FIELD(branchAmount)
      .TF_FIELD(freezeShape)
      .TF_FIELD(framerate)
      .TF_OP(Strike)
      .TF_OP(StrikeOnce)
      .TF_OP(StrikeRandomly)
      .TF_OP(StrikeAction)
      .TF_OP(UpdateTargetsList)
      .TF_OP(LoadTextures);
}

void X_LB_LightningSource::awake() {
  // The children, resources and moulds are the scene's promise; without them the
  // source stays dark rather than taking the scene down.
  try {
    // The routines start at the end of startUp, so a load that throws leaves none of them running.
    startUp();
  } catch (const std::exception& e) {
    log("X_LB_LightningSource on " + object().path() + ": " + e.what());
    setEnabled(false);
  }
}

// Order matters here: the child objects and moulds must be in place before makePools, which
// parents the copies to the former and makes them from the latter.
void X_LB_LightningSource::startUp() {
  impactTimeForOne = 0.1f;
  branchCreationMoment = 10;
  LoadTextures();

  Transform& self = transform();
  auto child = [&](const char* name) -> Object* {
    Transform* t = self.find(name);
    // A missing child gives null, and the uses that follow allow for that.
    return t ? &t->object() : nullptr;
  };
  pool = child("Pool");
  poolBranches = child("PoolBranches");
  if (Object* s = child("Sound")) {
    sound = s->getComponent<AudioSource>();
    sounds = s->getComponent<X_LB_Sounds>();
    if (X_LB_Sounds* player = sounds.get()) player->Init(sound.get());
  }
  if (Object* l = child("Light")) mainLight = l->getComponent<Light>();
  if (Object* g = child("Gizmo")) {
    gizmo = g->getComponent<MeshRenderer>();
    if (MeshRenderer* r = gizmo.get()) r->setEnabled(false);
  }

  AssetCache& assets = runtime().assets();
  segmentMould = assets.load<Template>(resource("X-LightningBolt/X_LB_LightningSegmentMould"));
  branchMould = assets.load<Template>(resource("X-LightningBolt/X_LB_LightningBranchMould"));
  boltMould = assets.load<Template>(resource("X-LightningBolt/X_LB_LightningBoltMould"));

  makePools();
  // Loads the chosen preset before the watcher starts, because the watcher's first step saves the
  // current look as the custom one.
  GetPresetValues(presets);
  startRoutine(presetWatcher());
  startRoutine(strikeLoop());
  if (autoplayStrikeOn) StrikeOnce();
}

// Works in three passes: create the copies, list what lies under the source, then initialise. The
// lists come from the object tree and not from the loops, so pieces placed there beforehand are
// included.
void X_LB_LightningSource::makePools() {
  Scene& here = scene();
  const Vec3 at = transform().position();
  const Quat turn = transform().rotation();
  // Without a pool child the copies hang on the source itself, where the search below still finds
  // them.
  Transform* segmentParent = pool ? &pool->transform() : &transform();
  Transform* branchParent = poolBranches ? &poolBranches->transform() : &transform();
  for (int i = 0; i < numberOfSegmentsInPool; ++i)
    if (Object* o = instantiate(here, *segmentMould, &at, &turn, segmentParent)) o->transform().setLocalScale(Vec3(1));
  for (int i = 0; i < numberOfBranchesInPool; ++i)
    if (Object* o = instantiate(here, *branchMould, &at, &turn, branchParent)) o->transform().setLocalScale(Vec3(2.4f));
  // One bolt per target known at start-up; the index only goes into its name.
  for (size_t i = 0; i < targets.size(); ++i) makeBolt(static_cast<int>(i));

  flickeringOffsets.clear();
  allSegmentsTogether.clear();
  for (X_LB_Segment* s : object().getComponentsInChildren<X_LB_Segment>(true)) allSegmentsTogether.push_back(s);
  allBranchesTogether.clear();
  for (X_LB_Branch* b : object().getComponentsInChildren<X_LB_Branch>(true)) allBranchesTogether.push_back(b);
  allBoltsInit.clear();
  for (X_LB_Bolt* b : object().getComponentsInChildren<X_LB_Bolt>(true)) allBoltsInit.push_back(b);

  // Every list a strike fills is sized for all there is, so that striking never
  // allocates: a bolt has at most every segment, and so n + 1 chain points.
  allSegmentsInPool.reserve(allSegmentsTogether.size());
  // The reserve has to precede the loops below, since each branch adds itself to this list when
  // initialised.
  allBranchesInPool.reserve(allBranchesTogether.size());
  // Five segments in a row have six end points, hence one more.
  chainPoints.reserve(allSegmentsTogether.size() + 1);
  flickeringOffsets.reserve(allSegmentsTogether.size() + 1);
  for (const Ref<X_LB_Segment>& s : allSegmentsTogether) s->Initialize(*this);
  for (const Ref<X_LB_Branch>& b : allBranchesTogether) b->Initialize(*this);
  // Bolts read the size of allSegmentsTogether to reserve their own space, so that list must be
  // full by now.
  for (const Ref<X_LB_Bolt>& b : allBoltsInit) b->Initialize(*this);
}

// Gives null when the copy could not be made; a copy without an X_LB_Bolt is still returned but
// not listed in allBolts.
Object* X_LB_LightningSource::makeBolt(int index) {
  const Vec3 at = transform().position();
  const Quat turn = transform().rotation();
  Object* o = instantiate(scene(), *boltMould, &at, &turn, &transform());
  if (!o) return nullptr;
  o->setName("BoltPart" + std::to_string(index));
  o->transform().setLocalScale(Vec3(1));
  if (X_LB_Bolt* bolt = o->getComponent<X_LB_Bolt>()) allBolts.push_back(bolt);
  return o;
}

void X_LB_LightningSource::LoadTextures() {
  AssetCache& assets = runtime().assets();
  textureNormal = assets.load<Texture>(resource("X-LightningBolt/Textures/X_LB_Segment"));
  textureFade = assets.load<Texture>(resource("X-LightningBolt/Textures/X_LB_SegmentFade"));
  textureThin = assets.load<Texture>(resource("X-LightningBolt/Textures/X_LB_SegmentThin"));
  textureDark = assets.load<Texture>(resource("X-LightningBolt/Textures/X_LB_SegmentDark"));
}

void X_LB_LightningSource::GetPresetValues(Presets preset) {
  const auto& names = EnumNames<Presets>::names();
  const auto index = static_cast<size_t>(preset);
  // A preset value outside the named range leaves the look as it is.
  if (index >= names.size()) return;
  const std::string& name = names[index];
  // One lookup per value, so ten for each preset.
  for (const char* value : kLookValues) X_LB_SavedPresets::GetPresetValues(*this, value, name);
}

void X_LB_LightningSource::copyLookToSaved() { savedLook() = look(); }

void X_LB_LightningSource::copySavedToLook() { look() = savedLook(); }

// A framerate of 25 gives 0.04 s; 0 or less gives 1 s.
float X_LB_LightningSource::tickSeconds() const {
  // A positive framerate is the scene's promise; a broken one ticks once a second
  // rather than never or on every frame.
  return framerate > 0 ? 1.f / static_cast<float>(framerate) : 1.f;
}

Routine X_LB_LightningSource::presetWatcher() {
  // With a named preset chosen in the scene, the saved custom look is that preset's.
  copyLookToSaved();
  // Polls the field instead of relying on a setter, so a preset written straight into it is
  // noticed at the next tick.
  for (;;) {
    if (presets != oldPreset) {
      if (presets == Presets::CUSTOM) {
        copySavedToLook();
      } else {
        // Only on leaving CUSTOM is the look saved, before the preset overwrites it. Going from
        // CUSTOM to one preset, on to another and back to CUSTOM therefore brings the custom look
        // back.
        if (oldPreset == Presets::CUSTOM) copyLookToSaved();
        GetPresetValues(presets);
      }
      // Updated last, because the branch above needs to know which preset is being left.
      oldPreset = presets;
    }
    // The wait is worked out anew on each pass, so a changed framerate counts from the next one.
    co_await wait(tickSeconds());
  }
}

}  // namespace tf
