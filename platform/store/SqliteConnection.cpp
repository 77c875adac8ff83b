#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

#include "platform/store/SqliteDamage.h"

namespace tf {

SqliteOpenError::SqliteOpenError(const std::string& what, bool damaged)
    : std::runtime_error(what), damaged_(damaged) {}

void SqliteConnection::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access,
                                   int busyTimeoutMs) {
  const int flags = access == Access::CreateReadWrite
                        ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                        : SQLITE_OPEN_READWRITE;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) fail(rc, "open");
  sqlite3_busy_timeout(db, busyTimeoutMs);
}

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

void SqliteConnection::checkIntegrity() {
  SqliteStatement check = prepare("PRAGMA quick_check");
  const int rc = check.step();
  if (rc != SQLITE_ROW) fail(rc, "integrity check");
  const std::string verdict = check.columnText(0);
  if (verdict != "ok") failDamaged("integrity check failed: " + verdict);
}

void SqliteConnection::exec(const char* sql) {
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc, sql);
}

SqliteStatement SqliteConnection::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  SqliteStatement owned(statement);
  if (rc != SQLITE_OK) fail(rc, sql);
  return owned;
}

int64_t SqliteConnection::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_.get()); }

void SqliteConnection::fail(int rc, const std::string& step) const {
  const char* message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
  if (isSqliteFileDamage(rc)) failDamaged(step + ": " + message);
  throw SqliteOpenError(step + ": " + message, false);
}

void SqliteConnection::failDamaged(const std::string& what) const {
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw SqliteOpenError(what, true);
}

}  // namespace tf
