#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf {

// One reward panel of the daily-reward screen, as the scene wires it.
struct RewardPannel {
  TF_RECORD(RewardPannel);
  std::string Name;
  Ref<ui::Image> RewardImage;
  Ref<ui::Image> ClaimedImage;
  Ref<ui::Button> ClaimButton;
  Ref<ui::Text> RewardText;
  int TotalRewardAmount = 0;
};

// A data-only list of the reward panels. Nothing reads it: the calendar component shows
// the days and the main menu pays the prizes.
class DailyReward : public Component {
 public:
  TF_COMPONENT(DailyReward);
  std::vector<RewardPannel> _RewardPannel;
};

}  // namespace tf
