#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The start-up scene's wait: gives the ad networks time to start, then moves on to the
// scene that follows in the build order, 8 s after its first frame.
class Adsinitialization : public Component {
 public:
  TF_COMPONENT(Adsinitialization);
  static constexpr float kStartDelay = 8.f;  // seconds of game time

  // Identifiers the scene carries; nothing reads them.
  std::string AppId;
  std::string BannerId;
  std::string InterstitialId;
  std::string RewardedId;
  bool FirstTime = true;  // cleared on the first frame; nothing reads it either

  void OnShowNextLevel();

 protected:
  void start() override;
};

}  // namespace tf
