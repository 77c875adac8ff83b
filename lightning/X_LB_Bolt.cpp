#include "lightning/X_LB_Bolt.h"

#include "lightning/X_LB_LightningSource.h"
#include "lightning/X_LB_Segment.h"
#include "platform/core/Describe.h"

namespace tf {

void X_LB_Bolt::describe(ClassBuilder<X_LB_Bolt>& c) {
  c.TF_STATE(lightningSource)
      .TF_STATE(allSegmentsInBolt)
      .TF_OP(ClearSegments);
}

void X_LB_Bolt::Initialize(X_LB_LightningSource& source) {
  lightningSource = &source;
  // A bolt can hold every segment there is; sized now so a strike never allocates.
  allSegmentsInBolt.reserve(source.allSegmentsTogether.size());
}

void X_LB_Bolt::ClearSegments() {
  // In chain order, so the pool hands them out again in the same order.
  while (!allSegmentsInBolt.empty()) {
    const size_t before = allSegmentsInBolt.size();
    if (X_LB_Segment* segment = allSegmentsInBolt.front().get()) segment->FromBoltInPool(*this);
    // One that cannot go back (its source is gone) is dropped, never looped on.
    if (allSegmentsInBolt.size() == before) allSegmentsInBolt.erase(allSegmentsInBolt.begin());
  }
}

}  // namespace tf
