#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// The ad component of a scene that shows ads. Callers reach it through `instance`.
class AdsManager : public Component {
 public:
  TF_COMPONENT(AdsManager);

  // The newest scene's manager; reads empty once that scene is unloaded.
  static Ref<AdsManager> instance;

  // Shows the loaded interstitial; with none loaded, only says so.
  void OnShowInterstitial();

 protected:
  void awake() override;
};

}  // namespace tf
