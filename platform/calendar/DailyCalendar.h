#pragma once
#include <string>
#include <vector>

#include "platform/calendar/ClaimRules.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace tf {

// One day's prize of the cycle: what it is, how much, and its picture.
struct CalendarPrize {
  TF_RECORD(CalendarPrize);
  std::string unit;  // "Coins", "Diamonds"...
  int amount = 0;
  Asset<ui::Sprite> picture;
};

// The widgets that show one day of the cycle. Any of them may be left out.
struct CalendarDayCell {
  TF_RECORD(CalendarDayCell);
  Ref<ui::Text> title;     // "DAY 3"
  Ref<ui::Image> picture;  // the prize's picture
  Ref<ui::Text> amount;    // "x100"
  ObjectRef claimed;       // shown over a prize already taken in this cycle
  ObjectRef ready;         // shown on the prize that can be claimed now
};

// The daily-reward calendar: a cycle of prizes, one claim per local calendar day, kept
// under its own store keys (keyPrefix followed by "LastClaimDay", "LastClaimTime" and
// "Streak"). It decides what can be claimed (ClaimRules.h) and shows it; a claim is
// handed to the game through onClaim with the day's index in the cycle, and the game
// pays the prize. The date comes from calendarClock(), so tests move days by hand.
class DailyCalendar : public Component {
 public:
  TF_COMPONENT(DailyCalendar);
  std::vector<CalendarPrize> prizes;
  std::vector<CalendarDayCell> days;
  Ref<ui::Button> claimButton;  // takes presses only while a prize is ready
  Ref<ui::Text> status;         // what is ready, or how long until the next prize
  std::string keyPrefix = "Calendar";
  ui::UiEvent<int> onClaim;  // the day of the cycle just claimed, from 0

  // Takes today's prize when one is ready; otherwise only logs why not.
  void Claim();
  // Shows the cycle as it stands now.
  void Refresh();

  // Null for a day outside the cycle.
  const CalendarPrize* prize(int day) const;
  CalendarView view() const;
  ClaimHistory history() const;

 protected:
  void onEnable() override { Refresh(); }
  // The countdown runs and midnight brings the next prize while the calendar is open.
  void update() override;

 private:
  void show(const CalendarView& view);
  void save(const ClaimHistory& history);
  std::string key(const char* name) const { return keyPrefix + name; }

  double nextRefresh_ = 0;  // unscaled seconds
};

}  // namespace tf
