#include "platform/app/Platform.h"

#include "platform/app/ScriptPlayer.h"
#include "platform/app/Ticker.h"
#include "platform/core/Runtime.h"

namespace tf {

void installPlatform(Runtime& runtime, const CommandLine& cl, ScriptHost& host) {
  (void)cl;
  runtime.types().add<Ticker>("Ticker");
  (void)host;
}

}  // namespace tf
