#include "platform/store/StoreDatabase.h"
#include "platform/store/SqliteDamage.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace tf {
namespace {

// How long a write waits for another process's transaction before it counts as failed (ms).
// Writes run on the game thread, so this is the longest hitch contention may cause.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

std::optional<StoreValue> readValue(sqlite3_stmt* row, const std::string& type) {
  const int storage = sqlite3_column_type(row, 2);
  if (type == kStringType && storage == SQLITE_TEXT) return columnText(row, 2);
  if (storage != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(row, 2);
  if (type == kIntType && number >= std::numeric_limits<int32_t>::min() &&
      number <= std::numeric_limits<int32_t>::max()) {
    return static_cast<int>(number);
  }
  if (type == kFloatType && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
    return std::bit_cast<float>(static_cast<uint32_t>(number));
  }
  return std::nullopt;
}

}  // namespace

StoreOpenError::StoreOpenError(const std::string& what, bool damaged)
    : std::runtime_error(what), damaged_(damaged) {}

void StoreDatabase::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void StoreDatabase::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

StoreDatabase::StoreDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) fail(rc, "open");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Everything that may find the file unusable runs before the switch to WAL, which would
  // rewrite the header of a file that is about to be moved aside.
  checkIntegrity();
  // No affinity on value: ints and float bit patterns stay INTEGER, strings stay TEXT.
  exec(
      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
      " WITHOUT ROWID");
  write_ = prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)");
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=FULL");
}

StoreDatabase::Contents StoreDatabase::load() const {
  Contents contents;
  Statement select = prepare("SELECT key, type, value FROM kv");
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::optional<StoreValue> value;
    if (sqlite3_column_type(select.get(), 0) == SQLITE_TEXT) {
      value = readValue(select.get(), columnText(select.get(), 1));
    }
    if (value) {
      contents.values.emplace(columnText(select.get(), 0), std::move(*value));
    } else {
      ++contents.unreadableRows;
    }
  }
  if (rc != SQLITE_DONE) fail(rc, "read");
  return contents;
}

std::optional<std::string> StoreDatabase::write(const std::string& key, const StoreValue& value) {
  sqlite3_stmt* statement = write_.get();
  // SQLITE_STATIC: the strings outlive the statement's use, which ends with the reset below.
  int rc = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 2, kIntType, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    // The bit pattern, not a REAL: SQLite turns NaN into NULL and -0.0 into 0.
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 2, kFloatType, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*real));
  } else {
    const std::string& text = std::get<std::string>(value);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 2, kStringType, -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) {
      rc = sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
    }
  }
  // Outside a transaction each step is its own commit: done means on disk.
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  std::optional<std::string> error;
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return error;
}

void StoreDatabase::exec(const char* sql) {
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc, sql);
}

StoreDatabase::Statement StoreDatabase::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement owned(statement);
  if (rc != SQLITE_OK) fail(rc, sql);
  return owned;
}

void StoreDatabase::checkIntegrity() {
  Statement check = prepare("PRAGMA quick_check");
  const int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) fail(rc, "integrity check");
  const std::string verdict = columnText(check.get(), 0);
  if (verdict != "ok") throwOpenError("integrity check failed: " + verdict, true);
}

void StoreDatabase::fail(int rc, const std::string& step) const {
  const char* message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
  throwOpenError(step + ": " + message, isSqliteFileDamage(rc));
}

void StoreDatabase::throwOpenError(const std::string& what, bool damaged) const {
  // A damaged file goes aside as it was found: closing must not fold its write-ahead log into
  // it (and delete the log) on the way out.
  if (damaged && db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw StoreOpenError(what, damaged);
}

}  // namespace tf
