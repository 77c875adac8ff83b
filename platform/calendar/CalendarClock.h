#pragma once
#include <cstdint>

namespace tf {

class Runtime;

inline constexpr int64_t kSecondsPerDay = 86400;

// Where the daily-reward calendar learns the date. A game asks the device; tests install
// a clock of their own as a runtime service and move it by hand.
class CalendarClock {
 public:
  virtual ~CalendarClock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual int64_t now() const = 0;
  // The device's offset from UTC at that moment (daylight saving included), seconds.
  virtual int64_t utcOffset(int64_t time) const = 0;

  // The local calendar day of a moment: whole days since 1970-01-01 in local time.
  int64_t localDay(int64_t time) const;
  // Seconds from `time` to the next local midnight.
  int64_t secondsToMidnight(int64_t time) const;
};

// The device's clock and time zone.
class SystemClock : public CalendarClock {
 public:
  int64_t now() const override;
  int64_t utcOffset(int64_t time) const override;
};

// A clock that stands still until it is moved: tests and scripted runs.
class ManualClock : public CalendarClock {
 public:
  explicit ManualClock(int64_t time = 0, int64_t offset = 0) : time_(time), offset_(offset) {}
  int64_t now() const override { return time_; }
  int64_t utcOffset(int64_t) const override { return offset_; }
  void set(int64_t time) { time_ = time; }
  void advance(int64_t seconds) { time_ += seconds; }
  void setUtcOffset(int64_t offset) { offset_ = offset; }

 private:
  int64_t time_;
  int64_t offset_;
};

// The clock installed on the runtime as a CalendarClock service, else the device's.
const CalendarClock& calendarClock(const Runtime& runtime);

}  // namespace tf
