#include "platform/analytics/Outbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/store/MoveAside.h"

namespace tf {
namespace {

// The longest a write waits for the dependency check's connection, in milliseconds. Writes
// run on the game thread, so this bounds the hitch that contention can cause.
constexpr int kBusyTimeoutMs = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS outbox("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, timestamp INTEGER NOT NULL,"
    " session TEXT NOT NULL, consent INTEGER NOT NULL)";

}  // namespace

Outbox::Outbox(std::filesystem::path file, int64_t capacity)
    : file_(std::move(file)),
      capacity_(std::max<int64_t>(capacity, 1)),  // never the new event itself
      db_(file_, SqliteConnection::Access::CreateReadWrite, kBusyTimeoutMs) {
  db_.checkIntegrity();
  db_.exec(kCreateTable);
  db_.hasTable("outbox", {"id", "name", "timestamp", "session", "consent"});
  insert_ = db_.prepare(
      "INSERT INTO outbox(name, timestamp, session, consent) VALUES(?1, ?2, ?3, ?4)");
  trim_ = db_.prepare("DELETE FROM outbox WHERE id <= ?1");
  db_.exec("PRAGMA journal_mode=WAL");
  db_.exec("PRAGMA synchronous=NORMAL");
}

Outbox::~Outbox() = default;

std::unique_ptr<Outbox> Outbox::open(const std::filesystem::path& file, LogFn log,
                                     int64_t capacity) {
  if (!log) log = [](const std::string&) {};
  const DatabaseNames names{"analytics outbox", "Analytics: the outbox"};
  createFolderOf(file, names);
  std::unique_ptr<Outbox> outbox;
  openOrMoveAside(file, names, log, [&] { outbox.reset(new Outbox(file, capacity)); });
  return outbox;
}

void Outbox::append(const Event& event) {
  insert_.bind(1, event.name).bind(2, event.timestampMs).bind(3, event.session);
  if (std::optional<std::string> error = insert_.bind(4, int64_t{event.consent}).execute()) {
    throw std::runtime_error("analytics outbox " + file_.string() + ": " + *error);
  }
  // Ids only grow, so everything at or below (newest - capacity) is beyond the capacity. A
  // trim that fails is harmless: the next append trims again.
  trim_.bind(1, db_.lastInsertRowid() - capacity_).execute();
}

std::vector<Outbox::Event> Outbox::events() const {
  std::vector<Event> out;
  SqliteStatement select =
      db_.prepare("SELECT name, timestamp, session, consent FROM outbox ORDER BY id");
  while (select.step() == SQLITE_ROW) {
    out.push_back({select.columnText(0), select.columnInt64(1), select.columnText(2),
                   static_cast<int>(select.columnInt64(3))});
  }
  return out;
}

DependencyStatus Outbox::inspect(const std::filesystem::path& file) {
  try {
    SqliteConnection db(file, SqliteConnection::Access::ReadWrite, kBusyTimeoutMs);
    if (db.readOnly()) return DependencyStatus::OutboxUnavailable;
    db.checkIntegrity();
    // The game's own connection prepares its statements again by itself once the table is back.
    db.exec(kCreateTable);
    return DependencyStatus::Available;
  } catch (const SqliteOpenError& error) {
    return error.damaged() ? DependencyStatus::OutboxDamaged : DependencyStatus::OutboxUnavailable;
  }
}

}  // namespace tf
