#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

class X_LB_LightningSource;
class X_LB_Segment;

// One bolt of a source's chain: the segments from its start point to its target.
// It lives as long as the scene and only ever holds segments.
class X_LB_Bolt : public Component {
 public:
  TF_COMPONENT(X_LB_Bolt);
  Ref<X_LB_LightningSource> lightningSource;
  std::vector<Ref<X_LB_Segment>> allSegmentsInBolt;  // chain order, start to target

  void Initialize(X_LB_LightningSource& source);
  // Every segment goes back to the pool, leaving the bolt empty.
  void ClearSegments();
};

}  // namespace tf
