#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Material.h"

namespace tf {

class X_LB_LightningSource;
class X_LB_Segment;

// A short crooked spark that a segment sprouts; it lives about a tenth of a second.
// Each pooled branch bends its joint chain once at start-up and keeps that shape.
class X_LB_Branch : public Component {
 public:
  TF_COMPONENT(X_LB_Branch);
  Asset<Material> material;  // its own copy, shared by the renderers of its joint chain
  float fadeTime = 0.2f;     // remaining life, counted down twice as fast as time
  float fadeTimeMax = 0.2f;
  ObjectRef sceleton;             // "BranchModel/joint1/joint2"
  std::vector<ObjectRef> points;  // sceleton and all of its descendants
  Ref<X_LB_LightningSource> lightningSource;
  Ref<X_LB_Segment> segment;
  float startOffsetY = 0;
  float w = 0.03f;  // largest random displacement of a joint per axis, in the branch's units

  void Initialize(X_LB_LightningSource& source);
  void SceletonSetup();
  void InPool();
  void FromPoolInSegment(X_LB_Segment& owner);
  void FromSegmentInPool(X_LB_Segment& owner);
  void Prepare();
  void Whizz();  // the strike loop's tick
  void Disappear();  // back to the pool at once
};

}  // namespace tf
