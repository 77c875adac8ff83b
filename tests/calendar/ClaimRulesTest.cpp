// Which prize of the week can be claimed, as the calendar's rules decide it.
#include <gtest/gtest.h>

#include "platform/calendar/CalendarClock.h"
#include "platform/calendar/ClaimRules.h"

namespace tf {
namespace {

constexpr int kWeek = 7;
constexpr int64_t kDay = kSecondsPerDay;
constexpr int64_t kMonday = 20000;  // a local day number
// Noon leaves twelve hours on both sides, so the cases can add an hour or take off a minute
// without slipping into another day by accident.
constexpr int64_t kNoon = kMonday * kDay + 12 * 3600;

ClaimHistory claimed(int64_t day, int64_t time, int streak) { return {true, day, time, streak}; }

// The table walks one player through the week. A streak of 3 claimed yesterday gives day 3, the
// fourth prize, since prizes count from 0. A streak of 7 gives day 0 again.
TEST(ClaimRules, EachMomentGetsItsStateAndPrize) {
  struct Case {
    const char* what;
    ClaimHistory history;
    // The seconds and the day number are passed separately because a new prize depends on the day.
    // A claim at 23:59 followed by a look at 00:01 is only 120 seconds apart, yet it is Ready.
    int64_t now, today;
    ClaimState state;
    // After a full week the last two differ: on the eighth day claimedDays is back to 0 while
    // streakBefore is still 7. A missed day clears both.
    int day, claimedDays, streakBefore;
  } cases[] = {
      {"first launch", {}, kNoon, kMonday, ClaimState::Ready, 0, 0, 0},
      {"later the same day", claimed(kMonday, kNoon, 1), kNoon + 3600, kMonday, ClaimState::ClaimedToday, 1, 1, 1},
      {"the next day", claimed(kMonday, kNoon, 1), kNoon + kDay, kMonday + 1, ClaimState::Ready, 1, 1, 1},
      {"the next day, only minutes later", claimed(kMonday, kMonday * kDay + kDay - 60, 3),
       kMonday * kDay + kDay + 60, kMonday + 1, ClaimState::Ready, 3, 3, 3},
      {"a day missed", claimed(kMonday, kNoon, 4), kNoon + 2 * kDay, kMonday + 2, ClaimState::Ready, 0, 0, 0},
      {"the seventh day", claimed(kMonday, kNoon, 6), kNoon + kDay, kMonday + 1, ClaimState::Ready, 6, 6, 6},
      {"the week completed today", claimed(kMonday, kNoon, 7), kNoon + 60, kMonday, ClaimState::ClaimedToday, 0, 7, 7},
      {"the eighth day starts the cycle again", claimed(kMonday, kNoon, 7), kNoon + kDay, kMonday + 1,
       ClaimState::Ready, 0, 0, 7},
      {"clock set back a day", claimed(kMonday, kNoon, 2), kNoon - kDay, kMonday - 1, ClaimState::ClockBehind, 2, 2, 2},
      {"clock set back within the day", claimed(kMonday, kNoon, 2), kNoon - 60, kMonday, ClaimState::ClockBehind, 2, 2,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CalendarView v = viewCalendar(c.history, c.now, c.today, kWeek);
    EXPECT_EQ(v.state, c.state);
    EXPECT_EQ(v.day, c.day);
    EXPECT_EQ(v.claimedDays, c.claimedDays);
    EXPECT_EQ(v.streakBefore, c.streakBefore);
  }
}

TEST(ClaimRules, AClaimRecordsTheMomentAndExtendsTheStreak) {
  CalendarView next = viewCalendar(claimed(kMonday, kNoon, 3), kNoon + kDay, kMonday + 1, kWeek);
  // afterClaim takes the streak from the view, not from the old history, so the view has to be
  // computed for the same moment as the claim.
  ClaimHistory after = afterClaim(next, kNoon + kDay, kMonday + 1);
  EXPECT_TRUE(after.claimedBefore);
  EXPECT_EQ(after.lastDay, kMonday + 1);
  EXPECT_EQ(after.lastTime, kNoon + kDay);
  EXPECT_EQ(after.streak, 4);

  // Two whole days were skipped here, so the streak of 5 is dropped and the new claim counts as 1.
  CalendarView missed = viewCalendar(claimed(kMonday, kNoon, 5), kNoon + 3 * kDay, kMonday + 3, kWeek);
  EXPECT_EQ(afterClaim(missed, kNoon + 3 * kDay, kMonday + 3).streak, 1);
}

TEST(ClaimRules, AClockSetForwardAndBackWinsNothingMore) {
  // Claim today, set the clock a day ahead and claim again, then set it back to now.
  ClaimHistory h = afterClaim(viewCalendar({}, kNoon, kMonday, kWeek), kNoon, kMonday);
  CalendarView ahead = viewCalendar(h, kNoon + kDay, kMonday + 1, kWeek);
  ASSERT_EQ(ahead.state, ClaimState::Ready);
  // The history now holds tomorrow noon as its last claim. Any earlier moment is then behind it,
  // which is what the next check relies on.
  h = afterClaim(ahead, kNoon + kDay, kMonday + 1);
  EXPECT_EQ(viewCalendar(h, kNoon + 60, kMonday, kWeek).state, ClaimState::ClockBehind);
  // Real time catching up with the claim made ahead brings nothing new that day either.
  EXPECT_EQ(viewCalendar(h, kNoon + kDay + 60, kMonday + 1, kWeek).state, ClaimState::ClaimedToday);
}

// A negative streak must not give a negative prize index, and the largest int must stay as it is
// when a claim adds one, because signed overflow is undefined.
TEST(ClaimRules, StoredNonsenseNeitherCrashesNorOverflows) {
  EXPECT_EQ(viewCalendar(claimed(kMonday, kNoon, -5), kNoon + kDay, kMonday + 1, kWeek).day, 0);
  CalendarView huge = viewCalendar(claimed(kMonday, kNoon, 2147483647), kNoon + kDay, kMonday + 1, kWeek);
  EXPECT_GE(huge.day, 0);
  EXPECT_LT(huge.day, kWeek);
  EXPECT_EQ(afterClaim(huge, kNoon + kDay, kMonday + 1).streak, 2147483647);
  // With a week of zero days there is nothing to divide by, and the index still has to come out as
  // 0.
  EXPECT_EQ(viewCalendar(claimed(kMonday, kNoon, 3), kNoon + kDay, kMonday + 1, 0).day, 0);
}

// The offset is in seconds and is added before the day is taken. In the last case 1800 - 3600 is
// -1800, which has to round down to day -1. Plain integer division would give 0.
TEST(CalendarClock, LocalDaysFollowTheTimeZone) {
  struct Case {
    int64_t time, offset, day, toMidnight;
  } cases[] = {
      {0, 0, 0, kDay},
      {kDay - 1, 0, 0, 1},
      {kDay - 3600, 2 * 3600, 1, 23 * 3600},  // 23:00 UTC is already tomorrow at UTC+2
      {1800, -3600, -1, 1800},                // 00:30 UTC is yesterday, 23:30, at UTC-1
  };
  for (const Case& c : cases) {
    ManualClock clock(c.time, c.offset);
    EXPECT_EQ(clock.localDay(clock.now()), c.day) << c.time << " " << c.offset;
    EXPECT_EQ(clock.secondsToMidnight(clock.now()), c.toMidnight) << c.time << " " << c.offset;
  }
}

}  // namespace
}  // namespace tf
