#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace tf {

class X_LB_LightningSource;
class X_LB_Bolt;
class X_LB_Branch;

// One textured, lit strip of a bolt, stretched from its own origin (child "point1") to
// "point1/point2". It is pooled (off), in a bolt (on, ticking) or fading (on, in its
// bolt, not ticking) on its way back to the pool.
class X_LB_Segment : public Component {
 public:
  TF_COMPONENT(X_LB_Segment);
  ObjectRef point1;
  ObjectRef point2;  // its local scale marks the end cap
  Ref<Light> lamp;
  Ref<X_LB_LightningSource> lightningSource;
  Vec3 chainPositioner{0};  // world position of the segment's start
  Vec3 endingPoint{0};      // world position of its end
  ObjectRef target;         // the target of the bolt that holds it
  bool fading = false;
  Asset<Material> material;  // its own copy, so colours and fades touch no other segment
  Asset<Texture> textureStyle;
  float fadeLengthMultiplier = 3;  // fade time = impactTimeForOne times this
  std::vector<Ref<X_LB_Branch>> allBranchesInSegment;
  float branchCreationCounter = 0;
  float segmentLength = 0;  // m, point1 to point2 at the last tick
  float randomPointBranch = 0;  // fraction along the segment of the last branch
  Vec3 randomPositionBranch{0};
  float fadeTime = 0;  // s, given by the last disappearance
  Ref<X_LB_Branch> currentBranchOutOfPool;
  Color oldColor;
  bool oldThinStyle = false;
  float oldLightSize = 0;
  bool oldDarkStyle = false;

  void Initialize(X_LB_LightningSource& source);
  void InPool();
  void FromPoolInBolt(X_LB_Bolt& bolt);
  void FromBoltInPool(X_LB_Bolt& bolt);
  void Prepare();
  void LateLoop();  // the strike loop's tick
  void Positioning();
  void Coloring();
  void CheckColoring();
  void Drawing();
  void CheckDrawing();
  void Streaming();
  void Branching();
  void CreateBranch();
  void Disappear(X_LB_Bolt& bolt, bool fadeEffect);
  Routine Fade(Ref<X_LB_Bolt> bolt, float seconds);
  void GoFading();
  void EndFading();

 private:
  RoutineId fadeRoutine_ = 0;
};

}  // namespace tf
