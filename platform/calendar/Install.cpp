/*
 * Registers DailyCalendar in the runtime's type registry through a single call.
 */
#include "platform/calendar/Install.h"

#include "platform/calendar/DailyCalendar.h"
#include "platform/core/Runtime.h"

namespace tf {

void installCalendar(Runtime& runtime) { registerComponents<DailyCalendar>(runtime.types()); }

}  // namespace tf
