#include "props/Register.h"

#include "platform/core/Runtime.h"
#include "props/CameraViewChanges.h"
#include "props/CoinsCollector.h"
#include "props/SmoothFollow.h"

namespace tf {

void registerProps(Runtime& runtime) {
  runtime.types().add<SmoothFollow>("SmoothFollow");
  runtime.types().add<CameraViewChanges>("CameraViewChanges");
  runtime.types().add<CoinsCollector>("CoinsCollector");
}

}  // namespace tf
