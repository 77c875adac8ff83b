// The calendar component on a clock the test moves: what can be claimed, what the claim
// hands to the game, what is kept in the store and what the cells show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/calendar/CalendarClock.h"
#include "platform/calendar/DailyCalendar.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kDay = kSecondsPerDay;
constexpr int64_t kNoon = 20000 * kDay + 12 * 3600;  // UTC
constexpr float kFrame = 1.f / 60.f;

// Each test gets a runtime with a hand-moved clock, a store file and a calendar of seven cells.
// Calling start again plays the next launch of the game: the runtime is new, while the store file
// and the list of claims carry over.
struct DailyCalendarTest : ::testing::Test {
  // The process id and the test name keep tests that run at the same time out of each other's
  // store file.
  fs::path dir = fs::temp_directory_path() / ("tf_calendar_" + std::to_string(getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<Runtime> rt;
  // These three point into what rt holds and are valid only until rt is reset or replaced. start
  // sets them all again.
  ManualClock* clock = nullptr;
  Store* store = nullptr;
  DailyCalendar* calendar = nullptr;
  std::vector<int> claims;  // the days handed to the game

  void SetUp() override {
    fs::remove_all(dir);
    start(kNoon);
  }
  void TearDown() override {
    // The runtime goes first, so the store is closed before its folder is deleted.
    rt.reset();
    fs::remove_all(dir);
  }

  // A run of the game: the store file survives from one run to the next.
  void start(int64_t now, int64_t utcOffset = 0) {
    // Without this the new Runtime would be constructed while the old one still existed, as the
    // assignment destroys the old one only afterwards.
    rt.reset();
    rt = std::make_unique<Runtime>();
    rt->log().setEcho(false);
    // The clock is registered under its base type, which is what the calendar can ask for. The
    // cast back is valid because the object was made as a ManualClock on this same line.
    clock = static_cast<ManualClock*>(&rt->provide<CalendarClock>(std::make_unique<ManualClock>(now, utcOffset)));
    store = &rt->provide(Store::open(dir / "store.db", [](const std::string&) {}));
    Scene& scene = rt->newScene("Calendar");
    scene.beginBatch();
    calendar = scene.createObject("Calendar").addComponent<DailyCalendar>();
    for (int d = 0; d < 7; ++d) {
      // Days 1 to 6 bring 100 to 600 coins and the seventh brings 5 diamonds, so every cell has an
      // amount of its own to check.
      CalendarPrize prize{d == 6 ? "Diamonds" : "Coins", d == 6 ? 5 : 100 * (d + 1), {}};
      calendar->prizes.push_back(prize);
      Object& cell = scene.createObject("Day" + std::to_string(d + 1));
      CalendarDayCell c;
      c.title = scene.createObject("Title", &cell.transform()).addComponent<ui::Text>();
      c.amount = scene.createObject("Amount", &cell.transform()).addComponent<ui::Text>();
      c.picture = scene.createObject("Picture", &cell.transform()).addComponent<ui::Image>();
      c.claimed = &scene.createObject("Claimed", &cell.transform());
      c.ready = &scene.createObject("Ready", &cell.transform());
      calendar->days.push_back(c);
    }
    calendar->claimButton = scene.createObject("Claim").addComponent<ui::Button>();
    calendar->status = scene.createObject("Status").addComponent<ui::Text>();
    calendar->onClaim.addListener([this](int day) { claims.push_back(day); });
    scene.endBatch();
    rt->frame(kFrame);
  }

  // The clock moves without a frame being run, so the calendar has to be told to look again.
  void nextDay() {
    clock->advance(kDay);
    calendar->Refresh();
  }
  bool shown(const ObjectRef& o) const { return o && o->activeSelf(); }
};

// Nine claims go through in all: the first day and then eight more. The second call on the first
// day must reach the log but not the listener.
TEST_F(DailyCalendarTest, OneClaimPerDayAndEachNextDayBringsTheNextPrize) {
  calendar->Claim();
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0}));
  EXPECT_TRUE(rt->log().contains("today's prize is already claimed"));
  for (int day = 1; day < 9; ++day) {
    nextDay();
    calendar->Claim();
  }
  // Round the week and on into the next.
  EXPECT_EQ(claims, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST_F(DailyCalendarTest, AMissedDayStartsTheWeekAgain) {
  calendar->Claim();
  nextDay();
  calendar->Claim();
  // Two steps without a claim between them leave one day unclaimed, which is enough to drop the
  // streak.
  nextDay();
  nextDay();
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(store->getInt("CalendarStreak"), 1);
}

TEST_F(DailyCalendarTest, AClockSetBackBeforeTheLastClaimAllowsNothing) {
  calendar->Claim();
  clock->advance(-kDay);
  calendar->Refresh();
  EXPECT_FALSE(calendar->claimButton->interactable);
  calendar->Claim();
  EXPECT_EQ(claims.size(), 1u);
  EXPECT_EQ(calendar->status->text, "Come back later for your next reward");
  // Set forward again past the claim, the next day's prize is there as usual.
  clock->advance(2 * kDay);
  // There is no Refresh after the clock moved, so Claim has to read the time itself and not trust
  // the state last shown. Back one day and forward two makes it the day after the first claim.
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0, 1}));
}

TEST_F(DailyCalendarTest, TheClaimIsKeptUnderItsOwnKeysForTheNextRun) {
  calendar->Claim();
  EXPECT_EQ(store->getInt("CalendarLastClaimDay"), 20000);
  // The time is a 64-bit count of seconds and is kept as text, while the day and the streak are
  // plain integers.
  EXPECT_EQ(store->getString("CalendarLastClaimTime"), std::to_string(kNoon));
  EXPECT_EQ(store->getInt("CalendarStreak"), 1);

  start(kNoon + 4 * 3600);  // the game started again that afternoon
  EXPECT_EQ(calendar->view().state, ClaimState::ClaimedToday);
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0}));
  start(kNoon + kDay);
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0, 1}));
}

TEST_F(DailyCalendarTest, TheCellsShowWhatIsTakenAndWhatIsReady) {
  // The last pass also ends with nextDay, so the checks look at the fourth day before its claim:
  // cells 0 to 2 are taken and cell 3 is ready.
  for (int day = 0; day < 3; ++day) {
    calendar->Claim();
    nextDay();
  }
  for (int d = 0; d < 7; ++d) {
    SCOPED_TRACE(d);
    const CalendarDayCell& cell = calendar->days[static_cast<size_t>(d)];
    EXPECT_EQ(shown(cell.claimed), d < 3);
    EXPECT_EQ(shown(cell.ready), d == 3);
    EXPECT_EQ(cell.title->text, "DAY " + std::to_string(d + 1));
    EXPECT_EQ(cell.amount->text, d == 6 ? "x5" : "x" + std::to_string(100 * (d + 1)));
  }
  EXPECT_TRUE(calendar->claimButton->interactable);
  EXPECT_EQ(calendar->status->text, "Day 4 reward is ready!");
}

TEST_F(DailyCalendarTest, TheNextPrizeComesAtLocalMidnightWhileTheCalendarIsOpen) {
  // 23:59:50 at UTC+3 is 20:59:50 UTC.
  const int64_t lateEvening = 20000 * kDay + 20 * 3600 + 59 * 60 + 50;
  start(lateEvening, 3 * 3600);
  calendar->Claim();
  EXPECT_FALSE(calendar->claimButton->interactable);
  EXPECT_EQ(calendar->status->text, "Next reward in 00:00:10");
  clock->advance(11);
  // 70 frames of 1/60 s make about 1.17 s, just over one interval. The frames do not move the
  // ManualClock, which already stands one second past midnight.
  for (int i = 0; i < 70; ++i) rt->frame(kFrame);  // the calendar looks again once a second
  EXPECT_TRUE(calendar->claimButton->interactable);
  EXPECT_TRUE(shown(calendar->days[1].ready));
  calendar->Claim();
  EXPECT_EQ(claims, (std::vector<int>{0, 1}));
}

TEST_F(DailyCalendarTest, WithoutAStoreClaimsStillWorkForTheRun) {
  // Replacing the runtime leaves clock, store and calendar dangling, so from here on the test uses
  // only what it makes itself.
  rt = std::make_unique<Runtime>();
  rt->log().setEcho(false);
  Scene& scene = rt->newScene("Bare");
  auto* bare = scene.createObject("Calendar").addComponent<DailyCalendar>();
  // The calendar has no cells, button or status text here, so Claim has to cope with those being
  // unset as well as with no store.
  bare->prizes.resize(7);
  int handed = -1;
  bare->onClaim.addListener([&](int day) { handed = day; });
  bare->Claim();
  EXPECT_EQ(handed, 0);
}

}  // namespace
}  // namespace tf
