/*
 * Runs the life of a pooled spark. Initialize gives it a material and a bent shape and parks it in
 * the source's pool; a segment takes it out, Whizz ages it tick by tick, and when its time is up
 * it goes back. The pool list, the segment's list and the active flag have to change together,
 * because the active flag is what marks a branch as out of the pool.
 */
#include "lightning/X_LB_Branch.h"

#include <algorithm>

#include "lightning/OwnMaterial.h"
#include "lightning/X_LB_LightningSource.h"
#include "lightning/X_LB_Segment.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

// Parents come before their children, so the starting joint is first in the list.
void collect(Transform& t, std::vector<ObjectRef>& out) {
  out.push_back(&t.object());
  for (Transform* child : t.children()) collect(*child, out);
}

}  // namespace

void X_LB_Branch::describe(ClassBuilder<X_LB_Branch>& c) {
  c.TF_STATE(material)
      .TF_STATE(fadeTime)
      .TF_FIELD(fadeTimeMax)
      .TF_STATE(sceleton)
      .TF_STATE(points)
      .TF_STATE(lightningSource)
      .TF_STATE(segment)
      .TF_STATE(startOffsetY)
      .TF_FIELD(w);
}

void X_LB_Branch::Initialize(X_LB_LightningSource& source) {
  lightningSource = &source;
  material = ownMaterialCopy(object());
  points.clear();
  if (Transform* bones = transform().find("BranchModel/joint1/joint2")) {
    sceleton = &bones->object();
    collect(*bones, points);
  }
  SceletonSetup();
  // Kept because Prepare rewrites the whole offset and needs the original y.
  if (material) startOffsetY = material->textureOffset.y;
  InPool();
}

void X_LB_Branch::SceletonSetup() {
  // Once per pooled branch: each keeps its own crooked shape for the whole scene.
  Random& random = runtime().random();
  for (const ObjectRef& ref : points)
    if (Object* joint = ref.get()) {
      const float x = random.range(-w, w);
      const float y = random.range(-w, w);
      const float z = random.range(-w, w);
      joint->transform().setLocalPosition(joint->transform().localPosition() + Vec3(x, y, z));
    }
}

void X_LB_Branch::InPool() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  if (Object* pool = source->poolBranches.get()) transform().setParent(&pool->transform());
  source->allBranchesInPool.push_back(this);
  object().setActive(false);
}

void X_LB_Branch::FromPoolInSegment(X_LB_Segment& owner) {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  // Colour and offset are reset before the branch is switched on, so it does not appear with those
  // of its last use.
  Prepare();
  segment = &owner;
  auto& free = source->allBranchesInPool;
  free.erase(std::remove(free.begin(), free.end(), Ref<X_LB_Branch>(this)), free.end());
  owner.allBranchesInSegment.push_back(this);
  object().setActive(true);
}

void X_LB_Branch::FromSegmentInPool(X_LB_Segment& owner) {
  X_LB_LightningSource* source = lightningSource.get();
  // One already back in the pool (switched off) stays there once.
  if (!source || !object().activeSelf()) return;
  auto& held = owner.allBranchesInSegment;
  held.erase(std::remove(held.begin(), held.end(), Ref<X_LB_Branch>(this)), held.end());
  source->allBranchesInPool.push_back(this);
  object().setActive(false);
}

void X_LB_Branch::Prepare() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source || !material) return;
  material->textureOffset = {source->freezeShape ? 1.f : 0.5f, startOffsetY};
  material->color = source->color;
}

void X_LB_Branch::Whizz() {
  X_LB_LightningSource* source = lightningSource.get();
  if (!source) return;
  const float dt = time().deltaTime;
  // Starting from 0.2 and falling at double rate, the branch lasts about 0.1 s.
  fadeTime -= 2 * dt;
  // Over those 0.1 s the offset slides by 0.5, from 0.5 to about 0. A frozen branch starts at 1
  // and moves only in the second half, ending near 0.75.
  if (material && (!source->freezeShape || fadeTime < fadeTimeMax * 0.5f))
    material->textureOffset.x -= dt / fadeTimeMax;
  if (fadeTime < 0) Disappear();
}

void X_LB_Branch::Disappear() {
  // Refilled here so the next use starts with a full life.
  fadeTime = fadeTimeMax;
  if (X_LB_Segment* owner = segment.get()) FromSegmentInPool(*owner);
}

}  // namespace tf
