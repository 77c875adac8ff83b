#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/store/SqliteConnection.h"

namespace tf {

// The events waiting to be sent, one row each, in one SQLite file (WAL journal). Names and
// sessions are only ever bound to prepared statements.
//
// Durability is synchronous=NORMAL: an event committed survives the game being killed, and
// at worst the last few are lost to a power cut, which is an acceptable price for not
// waiting on the disk in the middle of a frame.
class Outbox {
 public:
  using LogFn = std::function<void(const std::string&)>;

  struct Event {
    std::string name;
    int64_t timestampMs = 0;  // milliseconds since 1970-01-01 UTC
    std::string session;
    int consent = 0;
    bool operator==(const Event&) const = default;
  };

  // Nothing uploads yet, so the outbox keeps only the newest events rather than grow
  // without end on a phone that is never online.
  static constexpr int64_t kDefaultCapacity = 10000;

  // Opens the file, creating it and its folder if needed. A file that is not a database,
  // fails its integrity check or holds an unusable table is moved aside as
  // "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC) and a fresh outbox started; log() is told.
  // Throws std::runtime_error saying why when no outbox can be had.
  static std::unique_ptr<Outbox> open(const std::filesystem::path& file, LogFn log,
                                      int64_t capacity = kDefaultCapacity);

  // A look at the file through a connection of its own, so any thread may call it. Puts
  // back the events table if someone removed it; never creates the file.
  static DependencyStatus inspect(const std::filesystem::path& file);

  ~Outbox();
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  // Commits the event, then drops the oldest beyond the capacity. Throws std::runtime_error
  // with SQLite's message when the event did not reach the file.
  void append(const Event& event);

  // Everything waiting, oldest first.
  std::vector<Event> events() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  Outbox(std::filesystem::path file, int64_t capacity);

  std::filesystem::path file_;
  int64_t capacity_;
  SqliteConnection db_;
  SqliteStatement insert_;
  SqliteStatement trim_;
};

}  // namespace tf
