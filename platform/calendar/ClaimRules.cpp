#include "platform/calendar/ClaimRules.h"

#include <algorithm>
#include <limits>

namespace tf {

CalendarView viewCalendar(const ClaimHistory& history, int64_t now, int64_t today, int cycleLength) {
  const int cycle = std::max(cycleLength, 1);
  CalendarView view;
  if (!history.claimedBefore) return view;
  const int streak = std::max(history.streak, 0);
  if (now < history.lastTime || today < history.lastDay) {
    view.state = ClaimState::ClockBehind;
  } else if (today == history.lastDay) {
    view.state = ClaimState::ClaimedToday;
  } else if (today == history.lastDay + 1) {
    view.state = ClaimState::Ready;
  } else {
    return view;  // a day was missed: the cycle starts again
  }
  view.streakBefore = streak;
  view.day = streak % cycle;
  // A cycle completed today shows every prize taken until tomorrow starts the next one.
  view.claimedDays = view.state != ClaimState::Ready && streak > 0 && view.day == 0 ? cycle : view.day;
  return view;
}

ClaimHistory afterClaim(const CalendarView& view, int64_t now, int64_t today) {
  const int longest = std::numeric_limits<int>::max();
  return {true, today, now, view.streakBefore < longest ? view.streakBefore + 1 : longest};
}

}  // namespace tf
