#include "platform/calendar/Install.h"

#include "platform/calendar/DailyCalendar.h"
#include "platform/core/Runtime.h"

namespace tf {

void installCalendar(Runtime& runtime) { runtime.types().add<DailyCalendar>("DailyCalendar"); }

}  // namespace tf
