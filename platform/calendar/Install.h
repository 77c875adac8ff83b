#pragma once

namespace tf {

class Runtime;

// Registers the daily-reward calendar component. The date comes from the device unless
// a CalendarClock service is provided (before or after this call).
void installCalendar(Runtime& runtime);

}  // namespace tf
