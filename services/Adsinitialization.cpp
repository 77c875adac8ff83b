/*
 * Schedules OnShowNextLevel by name from start, and that operation loads the scene one build index
 * higher, so a start-up scene at index 0 leads to index 1.
 */
#include "services/Adsinitialization.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void Adsinitialization::describe(ClassBuilder<Adsinitialization>& c) {
  c.TF_FIELD(AppId)
      .TF_FIELD(BannerId)
      .TF_FIELD(InterstitialId)
      .TF_FIELD(RewardedId)
      .TF_STATE(FirstTime)
      .TF_OP(OnShowNextLevel);
}

void Adsinitialization::start() {
  FirstTime = false;
  invoke("OnShowNextLevel", kStartDelay);
}

void Adsinitialization::OnShowNextLevel() { runtime().loadScene(scene().buildIndex() + 1); }

}  // namespace tf
