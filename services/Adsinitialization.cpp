#include "services/Adsinitialization.h"

#include "platform/core/Runtime.h"

namespace tf {

void Adsinitialization::start() {
  FirstTime = false;
  invoke("OnShowNextLevel", kStartDelay);
}

void Adsinitialization::OnShowNextLevel() { runtime().loadScene(scene().buildIndex() + 1); }

}  // namespace tf
