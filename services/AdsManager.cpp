#include "services/AdsManager.h"

#include "platform/core/Describe.h"

namespace tf {

void AdsManager::describe(ClassBuilder<AdsManager>& c) {
  c.TF_OP(OnShowInterstitial);
}

Ref<AdsManager> AdsManager::instance;

void AdsManager::awake() { instance = this; }

void AdsManager::OnShowInterstitial() {
  // No ad network client is connected yet, so no interstitial is ever loaded and there is
  // no interstitial object to ask for the next one: the call only reports the miss, and the
  // caller's flow goes on as it does whenever no ad is ready.
  log("Instantitial calling");
}

}  // namespace tf
