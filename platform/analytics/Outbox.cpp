#include "platform/analytics/Outbox.h"
#include "platform/store/SqliteDamage.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>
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

// Opening failed; damaged tells whether the file itself is at fault (and may be moved
// aside) or only its surroundings are (locked, read-only, disk full).
class OpenError : public std::runtime_error {
 public:
  OpenError(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// An outbox that cannot be opened is retried with the next event rather than moved aside.
bool isDamage(int rc) { return (rc & 0xff) != SQLITE_CANTOPEN && isSqliteFileDamage(rc); }

[[noreturn]] void failOpen(sqlite3* db, int rc, const std::string& step) {
  const bool damaged = isDamage(rc);
  // A damaged file goes aside as it was found: closing must not fold its log into it.
  if (damaged && db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw OpenError(step + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), damaged);
}

void exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) failOpen(db, rc, sql);
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// "ok" or what the check found wrong; empty when the check itself could not run.
std::string quickCheck(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  std::string verdict;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    verdict = columnText(check, 0);
  }
  sqlite3_finalize(check);
  return verdict;
}

}  // namespace

void Outbox::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void Outbox::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Outbox::Outbox(std::filesystem::path file, int64_t capacity)
    : file_(std::move(file)), capacity_(std::max<int64_t>(capacity, 1)) {  // never the new event itself
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) failOpen(db, rc, "open");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Everything that may find the file unusable runs before the switch to WAL, which would
  // rewrite the header of a file about to be moved aside.
  const std::string verdict = quickCheck(db);
  if (verdict.empty()) failOpen(db, sqlite3_errcode(db), "integrity check");
  if (verdict != "ok") {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw OpenError("integrity check failed: " + verdict, true);
  }
  exec(db, kCreateTable);
  insert_ = prepare(
      "INSERT INTO outbox(name, timestamp, session, consent) VALUES(?1, ?2, ?3, ?4)");
  trim_ = prepare("DELETE FROM outbox WHERE id <= ?1");
  exec(db, "PRAGMA journal_mode=WAL");
  exec(db, "PRAGMA synchronous=NORMAL");
}

Outbox::~Outbox() = default;

Outbox::Statement Outbox::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement owned(statement);
  if (rc != SQLITE_OK) failOpen(db_.get(), rc, sql);
  return owned;
}

std::unique_ptr<Outbox> Outbox::open(const std::filesystem::path& file, LogFn log,
                                     int64_t capacity) {
  if (!log) log = [](const std::string&) {};
  const std::string name = file.string();
  if (file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      throw std::runtime_error("analytics outbox " + name + ": cannot create its folder: " +
                               error.message());
    }
  }
  try {
    return std::unique_ptr<Outbox>(new Outbox(file, capacity));
  } catch (const OpenError& error) {
    if (!error.damaged() || !std::filesystem::exists(std::filesystem::symlink_status(file))) {
      throw std::runtime_error("analytics outbox " + name + ": " + error.what());
    }
    std::filesystem::path aside;
    try {
      aside = moveAside(file, std::chrono::system_clock::now());
    } catch (const std::filesystem::filesystem_error& moveError) {
      throw std::runtime_error("analytics outbox " + name + " is unusable (" + error.what() +
                               ") and cannot be moved aside: " + moveError.what());
    }
    log("Analytics: the outbox " + name + " was unusable (" + error.what() + "); moved it to " +
        aside.string() + " and started a fresh one");
  }
  try {
    return std::unique_ptr<Outbox>(new Outbox(file, capacity));
  } catch (const OpenError& error) {
    throw std::runtime_error("analytics outbox " + name + ": cannot start a fresh one: " +
                             error.what());
  }
}

void Outbox::append(const Event& event) {
  sqlite3_stmt* insert = insert_.get();
  // SQLITE_STATIC: the strings outlive the statement's use, which ends with the reset below.
  int rc = sqlite3_bind_text(insert, 1, event.name.data(), static_cast<int>(event.name.size()),
                             SQLITE_STATIC);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int64(insert, 2, event.timestampMs);
  if (rc == SQLITE_OK) {
    rc = sqlite3_bind_text(insert, 3, event.session.data(),
                           static_cast<int>(event.session.size()), SQLITE_STATIC);
  }
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(insert, 4, event.consent);
  if (rc == SQLITE_OK) rc = sqlite3_step(insert);
  const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
  sqlite3_reset(insert);
  sqlite3_clear_bindings(insert);
  if (!error.empty()) throw std::runtime_error("analytics outbox " + file_.string() + ": " + error);

  // Ids only grow, so everything at or below (newest - capacity) is beyond the capacity. A
  // trim that fails is harmless: the next append trims again.
  sqlite3_bind_int64(trim_.get(), 1, sqlite3_last_insert_rowid(db_.get()) - capacity_);
  sqlite3_step(trim_.get());
  sqlite3_reset(trim_.get());
}

std::vector<Outbox::Event> Outbox::events() const {
  std::vector<Event> out;
  Statement select =
      prepare("SELECT name, timestamp, session, consent FROM outbox ORDER BY id");
  while (sqlite3_step(select.get()) == SQLITE_ROW) {
    out.push_back({columnText(select.get(), 0), sqlite3_column_int64(select.get(), 1),
                   columnText(select.get(), 2), sqlite3_column_int(select.get(), 3)});
  }
  return out;
}

DependencyStatus Outbox::inspect(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<sqlite3, Close> db(raw);
  // A write-protected file opens read-only rather than failing.
  if (rc != SQLITE_OK || sqlite3_db_readonly(raw, "main") == 1) {
    return DependencyStatus::OutboxUnavailable;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  const std::string verdict = quickCheck(raw);
  if (verdict.empty()) {
    return isDamage(sqlite3_errcode(raw)) ? DependencyStatus::OutboxDamaged
                                          : DependencyStatus::OutboxUnavailable;
  }
  if (verdict != "ok") return DependencyStatus::OutboxDamaged;
  // The game's own connection prepares its statements again by itself once the table is back.
  const int created = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
  if (created != SQLITE_OK) {
    return isDamage(created) ? DependencyStatus::OutboxDamaged
                             : DependencyStatus::OutboxUnavailable;
  }
  return DependencyStatus::Available;
}

}  // namespace tf
