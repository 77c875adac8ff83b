/*
 * Puts Ticker and CameraTour into the runtime's type registry with one call.
 */
#include "showcase/Register.h"

#include "platform/core/Runtime.h"
#include "showcase/CameraTour.h"
#include "showcase/Ticker.h"

namespace tf {

void registerShowcase(Runtime& runtime) {
  registerComponents<Ticker, CameraTour>(runtime.types());
}

}  // namespace tf
