/*
 * Turns moments in UTC seconds into local calendar days, and picks the clock a runtime uses: an
 * installed one or a shared device clock.
 */
#include "platform/calendar/CalendarClock.h"

#include <ctime>

#include "platform/core/Runtime.h"

namespace tf {

namespace {

// Floor division: a moment before 1970 belongs to a negative day, not to day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t CalendarClock::localDay(int64_t time) const { return floorDiv(time + utcOffset(time), kSecondsPerDay); }

// With an offset of 7200, time 82800 is local second 90000, in day 1, so 82800 seconds remain.
// Exactly at midnight the result is a full day.
int64_t CalendarClock::secondsToMidnight(int64_t time) const {
  return (localDay(time) + 1) * kSecondsPerDay - (time + utcOffset(time));
}

int64_t SystemClock::now() const { return static_cast<int64_t>(std::time(nullptr)); }

int64_t SystemClock::utcOffset(int64_t time) const {
  std::time_t t = static_cast<std::time_t>(time);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

const CalendarClock& calendarClock(const Runtime& runtime) {
  static const SystemClock device;
  const CalendarClock* installed = runtime.service<CalendarClock>();
  return installed ? *installed : device;
}

}  // namespace tf
