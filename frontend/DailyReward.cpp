/*
 * Describes the panel record and the component's list of such records to the reflection system,
 * and holds no behaviour of its own.
 */
#include "frontend/DailyReward.h"

#include "platform/core/Describe.h"

namespace tf {

void RewardPannel::describeRecord(Fields<RewardPannel>& f) {
  f.TF_FIELD(Name)
      .TF_FIELD(RewardImage)
      .TF_FIELD(ClaimedImage)
      .TF_FIELD(ClaimButton)
      .TF_FIELD(RewardText)
      .TF_FIELD(TotalRewardAmount);
}

void DailyReward::describe(ClassBuilder<DailyReward>& c) {
  c.TF_FIELD(_RewardPannel);
}

}  // namespace tf
