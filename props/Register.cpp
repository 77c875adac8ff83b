#include "props/Register.h"

#include "platform/core/Runtime.h"
#include "props/CameraViewChanges.h"
#include "props/CoinsCollector.h"
#include "props/SmoothFollow.h"

namespace tf {

void registerProps(Runtime& runtime) {
  registerComponents<SmoothFollow, CameraViewChanges, CoinsCollector>(runtime.types());
}

}  // namespace tf
