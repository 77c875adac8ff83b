/*
 * Runs the daily-reward calendar on top of the claim rules. History is read from the store and the
 * time from the calendar clock, viewCalendar turns them into a view, and show writes that view to
 * the widgets. Claim saves the new history, redraws and then tells the game, while update redraws
 * about once a second to keep the countdown moving. No view is cached, so a change in the store or
 * the clock shows at the next refresh.
 */
#include "platform/core/Describe.h"
#include "platform/calendar/DailyCalendar.h"

#include <charconv>
#include <cstdio>

#include "platform/calendar/CalendarClock.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

void CalendarPrize::describeRecord(Fields<CalendarPrize>& f) {
  f.TF_FIELD(unit).TF_FIELD(amount).TF_FIELD(picture);
}

void CalendarDayCell::describeRecord(Fields<CalendarDayCell>& f) {
  f.TF_FIELD(title)
      .TF_FIELD(picture)
      .TF_FIELD(amount)
      .TF_FIELD(claimed)
      .TF_FIELD(ready);
}

namespace {

void setShown(const ObjectRef& o, bool shown) {
  // Empty references are skipped, and setActive is called only on a real change, since this runs
  // at each refresh.
  if (Object* obj = o.get(); obj && obj->activeSelf() != shown) obj->setActive(shown);
}

// Hours are not wrapped into days: 3661 gives 01:01:01 and 86400 gives 24:00:00.
std::string countdown(int64_t seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace

void DailyCalendar::describe(ClassBuilder<DailyCalendar>& c) {
  c.TF_FIELD(prizes)
      .TF_FIELD(days)
      .TF_FIELD(claimButton)
      .TF_FIELD(status)
      .TF_FIELD(keyPrefix)
      .TF_FIELD(onClaim)
      .TF_OP(Claim)
      .TF_OP(Refresh);
}

const CalendarPrize* DailyCalendar::prize(int day) const {
  return day >= 0 && day < static_cast<int>(prizes.size()) ? &prizes[static_cast<size_t>(day)] : nullptr;
}

ClaimHistory DailyCalendar::history() const {
  ClaimHistory h;
  const Store* store = runtime().service<Store>();
  if (!store) return h;
  const std::string time = store->getString(key("LastClaimTime"));
  // The presence of this key, not its value, decides whether a claim was ever made.
  h.claimedBefore = store->hasKey(key("LastClaimDay"));
  h.lastDay = store->getInt(key("LastClaimDay"));
  h.streak = store->getInt(key("Streak"));
  // A time that does not read as a number checks nothing: the day rule still holds.
  if (std::from_chars(time.data(), time.data() + time.size(), h.lastTime).ec != std::errc{}) h.lastTime = 0;
  return h;
}

void DailyCalendar::save(const ClaimHistory& h) {
  Store* store = runtime().service<Store>();
  if (!store) return;
  // Stored as text, which holds the whole 64-bit number; history() parses it back.
  store->setString(key("LastClaimTime"), std::to_string(h.lastTime));
  store->setInt(key("Streak"), h.streak);
  // Written last: its presence says a claim was made.
  store->setInt(key("LastClaimDay"), static_cast<int>(h.lastDay));
}

CalendarView DailyCalendar::view() const {
  const CalendarClock& clock = calendarClock(runtime());
  const int64_t now = clock.now();
  return viewCalendar(history(), now, clock.localDay(now), static_cast<int>(prizes.size()));
}

void DailyCalendar::Claim() {
  const CalendarClock& clock = calendarClock(runtime());
  // The clock is read once, so the decision and the saved record refer to the same moment even
  // when midnight is near.
  const int64_t now = clock.now();
  const int64_t today = clock.localDay(now);
  const CalendarView v = viewCalendar(history(), now, today, static_cast<int>(prizes.size()));
  if (v.state != ClaimState::Ready || !prize(v.day)) {
    log(v.state == ClaimState::ClockBehind ? "Calendar: the clock reads before the last claim; nothing to claim"
                                           : "Calendar: today's prize is already claimed");
    show(v);
    return;
  }
  // Saved before the game is told, so a handler of onClaim that looks at the calendar already
  // finds today's prize taken.
  save(afterClaim(v, now, today));
  log("Calendar: day " + std::to_string(v.day + 1) + " claimed");
  Refresh();
  // v is the view from before the claim, so its day is the prize just taken and not the next one.
  onClaim.invoke(runtime(), "DailyCalendar " + object().path(), v.day);
}

void DailyCalendar::Refresh() {
  // Unscaled time keeps the countdown running when game time is slowed or stopped.
  nextRefresh_ = time().unscaledTime + 1;
  show(view());
}

void DailyCalendar::update() {
  if (time().unscaledTime >= nextRefresh_) Refresh();
}

void DailyCalendar::show(const CalendarView& v) {
  // Cells beyond the last prize still get their title, but their picture and amount are left as
  // they were.
  for (size_t i = 0; i < days.size(); ++i) {
    const CalendarDayCell& cell = days[i];
    const int day = static_cast<int>(i);
    if (ui::Text* t = cell.title.get()) t->text = "DAY " + std::to_string(day + 1);
    if (const CalendarPrize* p = prize(day)) {
      if (ui::Image* img = cell.picture.get()) img->sprite = p->picture;
      if (ui::Text* t = cell.amount.get()) t->text = "x" + std::to_string(p->amount);
    }
    // With 7 prizes and the seventh claimed today, claimedDays is 7 and all are marked; tomorrow
    // it is 0 and the first cell is ready.
    setShown(cell.claimed, day < v.claimedDays);
    setShown(cell.ready, v.state == ClaimState::Ready && day == v.day);
  }
  if (ui::Button* b = claimButton.get()) b->interactable = v.state == ClaimState::Ready && prize(v.day);
  if (ui::Text* t = status.get()) {
    const CalendarClock& clock = calendarClock(runtime());
    switch (v.state) {
      case ClaimState::Ready:
        t->text = "Day " + std::to_string(v.day + 1) + " reward is ready!";
        break;
      case ClaimState::ClaimedToday:
        t->text = "Next reward in " + countdown(clock.secondsToMidnight(clock.now()));
        break;
      case ClaimState::ClockBehind:
        t->text = "Come back later for your next reward";
        break;
    }
  }
}

}  // namespace tf
