#include "props/Register.h"

#include "platform/core/Runtime.h"
#include "props/CameraViewChanges.h"
#include "props/CameraZoom.h"
#include "props/CoinsCollector.h"
#include "props/SmoothFollow.h"

namespace tf {

void registerProps(Runtime& runtime) {
  registerComponents<SmoothFollow, CameraViewChanges, CameraZoom, CoinsCollector>(runtime.types());
}

}  // namespace tf
