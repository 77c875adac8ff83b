// The strike sequence of X_LB_LightningSource: the tick that rebuilds every bolt while
// a strike is on, and the operations that start and end strikes.
#include <algorithm>
#include <cmath>
#include <string>

#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_LightningSource.h"
#include "lightning/X_LB_Math.h"
#include "lightning/X_LB_Segment.h"
#include "lightning/X_LB_Sounds.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

// To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4),
// whatever rounding mode the floating-point unit is in.
int roundHalfToEven(float x) {
  const float below = std::floor(x);
  const float rest = x - below;
  const int whole = static_cast<int>(below);
  if (rest > 0.5f) return whole + 1;
  if (rest < 0.5f) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

void switchLight(Light* light, bool on, const Color& color, float range) {
  if (!light) return;
  light->setEnabled(on);
  if (!on) return;
  light->color = color;
  light->range = range;
}

}  // namespace

void X_LB_LightningSource::Strike() {
  strike = !strike;
  if (strike && soundOn)
    if (X_LB_Sounds* s = sounds.get()) s->PlayStreamSound();
  strikeBool = strike;
}

void X_LB_LightningSource::StrikeOnce() {
  strike = true;
  startRoutine(EndStrike(impactTimeForOne));
  if (!soundOn) return;
  if (X_LB_Sounds* s = sounds.get()) {
    if (strikeRandomly)
      s->PlayRandomSound(s->soundsFlicker);
    else
      s->PlaySound(s->soundImpact);
  }
}

void X_LB_LightningSource::StrikeRandomly() { strikeRandomly = !strikeRandomly; }

Routine X_LB_LightningSource::strikeLoop() {
  for (;;) {
    tick();
    co_await wait(tickSeconds());
  }
}

void X_LB_LightningSource::tick() {
  if (strike) {
    StrikeAction();
    if (X_LB_Sounds* s = sounds.get()) {
      s->BalanceStreamSound(branchAmount);
      s->PitchStreamSound(flickeringStrength);
    }
  } else if (striking) {
    startRoutine(EndStrike(0));
  }
  if (strikeRandomly && runtime().random().range(0, strikeRandomlyRate) == 0) {
    if (soundOn)
      if (X_LB_Sounds* s = sounds.get()) s->PlayRandomSound(s->soundsFlicker);
    StrikeOnce();
  }
  for (const Ref<X_LB_Segment>& ref : allSegmentsTogether)
    if (X_LB_Segment* s = ref.get(); s && s->object().activeInHierarchy()) s->LateLoop();
  for (const Ref<X_LB_Branch>& ref : allBranchesTogether)
    if (X_LB_Branch* b = ref.get(); b && b->object().activeInHierarchy()) b->Whizz();
}

float X_LB_LightningSource::segmentsFloat(float length) const {
  // A non-positive segment size would divide by zero; the bolt then gets the fewest.
  return std::max(segmentSize > 0 ? length / segmentSize : minNumberOfSegments, minNumberOfSegments);
}

int X_LB_LightningSource::segmentsFor(float length) const {
  // No bolt holds more segments than exist; this also keeps the conversion in range.
  return roundHalfToEven(std::min(segmentsFloat(length), static_cast<float>(allSegmentsTogether.size()) + 1));
}

void X_LB_LightningSource::StrikeAction() {
  UpdateTargetsList();
  striking = true;
  switchLight(mainLight.get(), lightSize > 0, color, lightSize);
  if (targets.empty()) return;
  startingPoint = &object();
  for (size_t i = 0; i < targets.size() && i < allBolts.size(); ++i) buildBolt(i);
  lastSegmentForEndCap = {};
  if (X_LB_Bolt* last = allBolts.empty() ? nullptr : allBolts.back().get(); last && !last->allSegmentsInBolt.empty()) {
    lastSegmentForEndCap = last->allSegmentsInBolt.back();
    if (X_LB_Segment* cap = lastSegmentForEndCap.get())
      if (Object* end = cap->point2.get()) end->transform().setLocalScale(Vec3(0.5f));
  }
}

void X_LB_LightningSource::buildBolt(size_t i) {
  currentTarget = targets[i];
  currentBolt = allBolts[i];
  Object* aim = currentTarget.get();
  X_LB_Bolt* bolt = currentBolt.get();
  if (!bolt) return;
  if (!aim) {
    // A missing target: its bolt goes dark and the chain goes on from the same point.
    bolt->ClearSegments();
    return;
  }
  // The per-target lists are the scene's promise; a short one only skips the call.
  if (i < callMethodOnImpactBool.size() && callMethodOnImpactBool[i] && i < callMethodOnImpact.size())
    sendMessage(*aim, callMethodOnImpact[i]);

  const Vec3 start = startingPoint ? startingPoint->transform().position() : transform().position();
  const Vec3 end = aim->transform().position();
  const Vec3 d = end - start;
  distanceToTarget = Calculator::X_LB_Math::Sqrt2(glm::dot(d, d));
  numberOfSegmentsFloat = segmentsFloat(distanceToTarget);
  numberOfSegments = segmentsFor(distanceToTarget);
  numberOfSegmentsActive = static_cast<int>(bolt->allSegmentsInBolt.size());
  numberOfSegmentsMissing = numberOfSegments - numberOfSegmentsActive;
  for (int k = 0; k < numberOfSegmentsMissing; ++k) {
    if (allSegmentsInPool.empty()) break;  // an exhausted pool leaves the bolt short
    if (X_LB_Segment* s = allSegmentsInPool.front().get()) s->FromPoolInBolt(*bolt);
  }
  for (int k = 0; k < -numberOfSegmentsMissing && !bolt->allSegmentsInBolt.empty(); ++k)
    if (X_LB_Segment* s = bolt->allSegmentsInBolt.front().get()) s->FromBoltInPool(*bolt);

  const size_t n = bolt->allSegmentsInBolt.size();
  segmentCount = static_cast<float>(n);
  if (n > 0) {
    chainSpace = d / static_cast<float>(n);
    chainPoints.clear();
    for (size_t k = 0; k <= n; ++k) {
      chainPoint = start + static_cast<float>(k) * chainSpace;
      chainPoints.push_back(chainPoint);
    }
    if (flickeringOffsets.empty() || !freezeShape) {
      flickeringOffsets.clear();
      for (size_t k = 0; k <= n; ++k) flickeringOffsets.push_back(k == 0 || k == n ? Vec3(0) : GetFlickerOffset());
    }
    for (size_t j = 0; j < n; ++j) {
      currentSegment = bolt->allSegmentsInBolt[j];
      X_LB_Segment* s = currentSegment.get();
      if (!s) continue;
      s->chainPositioner = chainPoints[j] + offsetAt(j, n);
      s->endingPoint = chainPoints[j + 1] + offsetAt(j + 1, n);
      s->target = currentTarget;
      if (Object* p2 = s->point2.get()) p2->transform().setLocalScale(Vec3(1));
    }
  }
  startingPoint = currentTarget;
}

Vec3 X_LB_LightningSource::offsetAt(size_t k, size_t n) {
  // Every bolt starts and ends exactly on its points, kept offsets or not.
  if (k == 0 || k == n) return Vec3(0);
  // Offsets kept for a whole strike (freezeShape) were made for the first bolt; a
  // later, longer one gets fresh offsets for its further points, kept from then on.
  while (flickeringOffsets.size() <= k) flickeringOffsets.push_back(GetFlickerOffset());
  return flickeringOffsets[k];
}

Vec3 X_LB_LightningSource::GetFlickerOffset() {
  Random& random = runtime().random();
  flickerOffset.x = random.range(-flickeringStrength, flickeringStrength);
  flickerOffset.y = random.range(-flickeringStrength, flickeringStrength);
  flickerOffset.z = random.range(-flickeringStrength, flickeringStrength);
  return flickerOffset;
}

void X_LB_LightningSource::UpdateTargetsList() {
  const int d = static_cast<int>(targets.size()) - static_cast<int>(allBolts.size());
  for (int k = 0; k < d; ++k)
    if (Object* o = makeBolt(k))
      if (X_LB_Bolt* b = o->getComponent<X_LB_Bolt>()) b->Initialize(*this);
  for (int i = static_cast<int>(allBolts.size()) - 1; i >= static_cast<int>(targets.size()); --i)
    if (X_LB_Bolt* b = allBolts[static_cast<size_t>(i)].get()) b->ClearSegments();
}

Routine X_LB_LightningSource::EndStrike(float delay) {
  // No wait at all for none: the tick that sees a strike switched off ends it there,
  // before a second tick could start another end.
  if (delay > 0) co_await wait(delay);
  striking = false;
  strike = false;
  strikeBool = false;
  if (X_LB_Sounds* s = sounds.get()) s->StopStreamSound();
  switchLight(mainLight.get(), false, color, lightSize);
  flickeringOffsets.clear();
  for (const Ref<X_LB_Bolt>& ref : allBolts) {
    X_LB_Bolt* bolt = ref.get();
    if (!bolt) continue;
    auto& held = bolt->allSegmentsInBolt;
    // Without a fade each segment leaves the list at once; a fading one stays.
    for (size_t k = 0; k < held.size();) {
      const size_t before = held.size();
      if (X_LB_Segment* s = held[k].get(); s && s->object().activeInHierarchy()) s->Disappear(*bolt, fadeEffect);
      if (held.size() == before) ++k;
    }
  }
}

}  // namespace tf
