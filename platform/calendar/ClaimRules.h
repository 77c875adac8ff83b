#pragma once
#include <cstdint>

namespace tf {

// What the calendar remembers between runs.
struct ClaimHistory {
  bool claimedBefore = false;
  int64_t lastDay = 0;   // local calendar day of the last claim (days since 1970-01-01)
  int64_t lastTime = 0;  // moment of the last claim, seconds since 1970-01-01 UTC
  int streak = 0;        // claims on consecutive days, the last one included
};

enum class ClaimState {
  Ready,         // a prize can be claimed now
  ClaimedToday,  // today's prize is taken; the next one comes at local midnight
  ClockBehind,   // the clock reads earlier than the last claim: nothing until it catches up
};

// Where the player stands in the prize cycle at one moment.
struct CalendarView {
  ClaimState state = ClaimState::Ready;
  int day = 0;          // prize of the cycle that is ready now, or that comes next
  int claimedDays = 0;  // prizes of the current cycle already taken (0 to the cycle's length)
  int streakBefore = 0; // the streak a claim now would extend (0 after a missed day)
};

// The rules: one claim per local calendar day; a claim on the day after the last one
// extends the streak and moves one prize on, round the cycle; a missed day starts the
// cycle again from its first prize. A clock that reads earlier than the last claim (a
// device clock set back) allows nothing, so setting it back cannot win a second prize
// in one day.
CalendarView viewCalendar(const ClaimHistory& history, int64_t now, int64_t today, int cycleLength);
ClaimHistory afterClaim(const CalendarView& view, int64_t now, int64_t today);

}  // namespace tf
