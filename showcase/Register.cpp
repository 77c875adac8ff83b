#include "showcase/Register.h"

#include "platform/core/Runtime.h"
#include "showcase/CameraTour.h"
#include "showcase/Ticker.h"

namespace tf {

void registerShowcase(Runtime& runtime) {
  runtime.types().add<Ticker>("Ticker");
  runtime.types().add<CameraTour>("CameraTour");
}

}  // namespace tf
