/*
 * Runs one strip of a bolt through its life: parked in the source's pool, lent to a bolt, updated
 * on each tick of the strike loop, then faded or dropped straight back. The source's free list and
 * the bolt's own list record where it is, and the moves between them also change its parent and
 * switch the object on or off. Look and timing values are read from the source at each use, so
 * changes there show during a strike. Initialize has to come first, because the other steps do
 * nothing useful without the source.
 */
#include "lightning/X_LB_Segment.h"

#include <algorithm>

#include "lightning/OwnMaterial.h"
#include "lightning/X_LB_Bolt.h"
#include "lightning/X_LB_Branch.h"
#include "lightning/X_LB_LightningSource.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

void X_LB_Segment::describe(ClassBuilder<X_LB_Segment>& c) {
  c.TF_STATE(point1)
      .TF_STATE(point2)
      .TF_STATE(lamp)
      .TF_STATE(lightningSource)
      .TF_STATE(chainPositioner)
      .TF_STATE(endingPoint)
      .TF_STATE(target)
      .TF_STATE(fading)
      .TF_STATE(material)
      .TF_STATE(textureStyle)
      .TF_FIELD(fadeLengthMultiplier)
      .TF_STATE(allBranchesInSegment)
      .TF_STATE(branchCreationCounter)
      .TF_STATE(segmentLength)
      .TF_STATE(randomPointBranch)
      .TF_STATE(randomPositionBranch)
      .TF_STATE(fadeTime)
      .TF_STATE(currentBranchOutOfPool)
      .TF_STATE(oldColor)
      .TF_STATE(oldThinStyle)
      .TF_STATE(oldLightSize)
      .TF_STATE(oldDarkStyle);
}

void X_LB_Segment::Initialize(X_LB_LightningSource& source) {
  lightningSource = &source;
  if (Transform* p1 = transform().find("point1")) point1 = &p1->object();
  if (Transform* p2 = transform().find("point1/point2")) point2 = &p2->object();
  material = ownMaterialCopy(object());
  lamp = object().getComponentInChildren<Light>(true);
  // Out of step, so that the segments of a bolt do not all sprout at once.
  branchCreationCounter = runtime().random().range(0.f, source.branchCreationMoment);
  // A segment can hold every branch there is; sized now so sprouting never allocates.
  allBranchesInSegment.reserve(static_cast<size_t>(std::max(source.numberOfBranchesInPool, 0)));
  // Each texture it can wear is put on once now, so that swapping them during a strike
  // reuses the storage of the texture's path rather than allocating it anew.
  for (const Asset<Texture>* t : {&source.textureNormal, &source.textureThin, &source.textureDark, &source.textureFade}) {
    textureStyle = *t;
    if (material) material->mainTexture = *t;
  }
  Coloring();
  // The loop above ended on textureFade, so this puts back the texture of the current style.
  Drawing();
  InPool();
}

// Adds to the free list without looking for an earlier entry, so it suits only a segment that is
// in neither list. One coming from a bolt goes through FromBoltInPool.
void X_LB_Segment::InPool() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  if (Object* pool = source->pool.get()) transform().setParent(&pool->transform());
  source->allSegmentsInPool.push_back(this);
  object().setActive(false);
}

void X_LB_Segment::FromPoolInBolt(X_LB_Bolt& bolt) {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  transform().setParent(&bolt.transform());
  auto& free = source->allSegmentsInPool;
  // The strike builder keeps taking the front of this list, so the segment must leave it here or
  // the next round would pick the same one again.
  free.erase(std::remove(free.begin(), free.end(), Ref<X_LB_Segment>(this)), free.end());
  bolt.allSegmentsInBolt.push_back(this);
  object().setActive(true);
  // The builder sets the new chain points only after this call, so the segment first stands where
  // it was last used. LateLoop moves it later in the same tick.
  Prepare();
}

void X_LB_Segment::FromBoltInPool(X_LB_Bolt& bolt) {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // A segment can leave its bolt while it still fades (a new strike took fewer
  // segments): its fade ends here, or it would come back to the pool a second time.
  if (fading) {
    stopRoutine(fadeRoutine_);
    EndFading();
  }
  fadeRoutine_ = 0;
  auto& held = bolt.allSegmentsInBolt;
  auto at = std::find(held.begin(), held.end(), Ref<X_LB_Segment>(this));
  if (at == held.end()) return;  // not this bolt's: nothing to give back
  // EndStrike watches the list's size to see whether a segment left at once, and stays on the same
  // index if it did.
  held.erase(at);
  if (Object* pool = source->pool.get()) transform().setParent(&pool->transform());
  source->allSegmentsInPool.push_back(this);
  object().setActive(false);
}

void X_LB_Segment::Prepare() {
  Coloring();
  Drawing();
  Positioning();
}

void X_LB_Segment::LateLoop() {
  // A fading segment stays put. A colour change would set its alpha back to 1, and a style change
  // would replace the fade texture.
  if (fading) return;
  Positioning();
  CheckColoring();
  CheckDrawing();
  Streaming();
  Branching();
}

void X_LB_Segment::Positioning() {
  transform().setPosition(chainPositioner);
  Object* aim = target.get();
  if (!aim) return;
  // The heading comes from the bolt's target, not from endingPoint, so flicker bends the strip
  // only through point2.
  transform().lookAt(aim->transform().position());
  transform().rotate({0, 90, 0});
  if (Object* end = point2.get()) {
    // point2 hangs below this object and moves with it, so its world position is set only after
    // the move and turns above.
    end->transform().setPosition(endingPoint);
    end->transform().setLocalRotation(Quat(1, 0, 0, 0));
  }
}

void X_LB_Segment::Coloring() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // Alpha is forced to 1 whatever the source's colour holds, since Fade uses it as its own dial.
  if (material) material->color = {source->color.r, source->color.g, source->color.b, 1};
  if (Light* l = lamp.get()) {
    if (source->lightSize > 0) {
      l->setEnabled(true);
      l->range = source->lightSize;
      l->color = source->color;
    } else {
      l->setEnabled(false);
    }
  }
}

void X_LB_Segment::CheckColoring() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // Compares with the values seen at the previous tick, so the material and lamp are written only
  // after a change.
  if (!(source->color == oldColor) || source->lightSize != oldLightSize) Coloring();
  oldColor = source->color;
  oldLightSize = source->lightSize;
}

void X_LB_Segment::Drawing() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // Kept in textureStyle as well, so that EndFading can put it back after the fade texture.
  textureStyle = source->darkStyle ? source->textureDark : source->thinStyle ? source->textureThin : source->textureNormal;
  if (material) material->mainTexture = textureStyle;
}

void X_LB_Segment::CheckDrawing() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  if (source->thinStyle != oldThinStyle || source->darkStyle != oldDarkStyle) Drawing();
  oldThinStyle = source->thinStyle;
  oldDarkStyle = source->darkStyle;
}

void X_LB_Segment::Streaming() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source || !material) return;
  // The two hundreds cancel: a speed of 2 over 0.02 s moves the texture by 0.04 of its length.
  material->textureOffset.x += source->streamingSpeed / 100 * time().deltaTime * 100;
}

void X_LB_Segment::Branching() {
  X_LB_LightningSource* source = lightningSource.get();
  Object* p1 = point1.get();
  Object* p2 = point2.get();
  if (!source || !p1 || !p2) return;
  segmentLength = glm::distance(p1->transform().position(), p2->transform().position());
  // Longer segments fill the counter faster, which evens out branches per metre. With branchAmount
  // 10, a 10 m segment gains 100 per second and passes a threshold of 10 after about 0.1 s.
  branchCreationCounter += time().deltaTime * source->branchAmount * segmentLength;
  if (branchCreationCounter > source->branchCreationMoment) {
    // Reset even when no branch is free: the missed one is dropped, and the segment counts from
    // zero again.
    branchCreationCounter = 0;
    if (!source->allBranchesInPool.empty()) CreateBranch();
  }
}

void X_LB_Segment::CreateBranch() {
  X_LB_LightningSource* source = lightningSource.get();
  Object* p1 = point1.get();
  Object* p2 = point2.get();
  if (!source || !p1 || !p2 || source->allBranchesInPool.empty()) return;
  Random& random = runtime().random();
  const Vec3 from = p1->transform().position();
  const Vec3 to = p2->transform().position();
  randomPointBranch = random.range(0.f, 1.f);
  randomPositionBranch = from + (to - from) * randomPointBranch;
  currentBranchOutOfPool = source->allBranchesInPool.front();
  X_LB_Branch* branch = currentBranchOutOfPool.get();
  if (!branch) return;
  branch->FromPoolInSegment(*this);
  Transform& t = branch->transform();
  t.setPosition(randomPositionBranch);
  // Aims along the rest of the segment with the same quarter turn as Positioning, then tilts by up
  // to 10 degrees on each axis.
  t.lookAt(to);
  t.rotate({0, 90, 0});
  const float a = random.range(-10.f, 10.f);
  const float b = random.range(-10.f, 10.f);
  const float c = random.range(-10.f, 10.f);
  t.rotate({a, b, c});
}

void X_LB_Segment::Disappear(X_LB_Bolt& bolt, bool fadeEffect) {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // Already on its way out (a second end of strike while it fades): one fade is enough.
  if (fading) return;
  // With the default values this is 0.1 * 3 = 0.3 s.
  fadeTime = fadeEffect ? source->impactTimeForOne * fadeLengthMultiplier : 0;
  // The routine runs at once up to its first wait, so with a fadeTime of 0 the segment is already
  // back in the pool when this returns.
  fadeRoutine_ = startRoutine(Fade(&bolt, fadeTime));
}

// Takes a Ref because the bolt may be gone by the end of the waits; it is looked up again before
// use.
Routine X_LB_Segment::Fade(Ref<X_LB_Bolt> bolt, float seconds) {
  if (seconds <= 0) {
    if (X_LB_Bolt* b = bolt.get()) FromBoltInPool(*b);
    co_return;
  }
  GoFading();
  co_await nextFrame();
  X_LB_LightningSource* source = lightningSource.get();
  if (material && source) material->mainTexture = source->textureFade;
  const float full = source ? source->impactTimeForOne * fadeLengthMultiplier : seconds;
  float remaining = seconds;
  while (remaining > 0) {
    remaining -= time().deltaTime;
    // Falls in a straight line: 0.15 s left of 0.3 s gives 0.5. The last step can dip below zero,
    // and EndFading then restores 1.
    if (material) material->color.a = remaining / full;
    co_await nextFrame();
  }
  EndFading();
  // Done: FromBoltInPool must not stop this routine, which is ending anyway.
  fadeRoutine_ = 0;
  if (X_LB_Bolt* b = bolt.get()) FromBoltInPool(*b);
}

void X_LB_Segment::GoFading() {
  fading = true;
  if (Light* l = lamp.get()) l->setEnabled(false);
}

void X_LB_Segment::EndFading() {
  fading = false;
  // Lights the lamp whatever lightSize says; Coloring, run by Prepare, settles it when the segment
  // is next taken from the pool.
  if (Light* l = lamp.get()) l->setEnabled(true);
  if (material) {
    material->mainTexture = textureStyle;
    material->color.a = 1;
  }
}

}  // namespace tf
