/*
 * Wraps one SQLite handle and turns its failures into SqliteOpenError. The constructor, exec(),
 * prepare() and the checks pass a bad result code to fail(), which adds SQLite's reason and sorts
 * damage from outside trouble. Damage that shows in the answers rather than in a code, a bad
 * verdict or a missing column, goes straight to failDamaged(). Statements from prepare() run on
 * this handle.
 */
#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

#include <cstring>
#include <set>

#include "platform/store/SqliteDamage.h"

namespace tf {
namespace {

// SQLite's own words say "unable to open database file" for a -wal or -shm it could not open
// too; the operating system's reason says which trouble it is.
std::string describe(sqlite3* db, int rc) {
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // The low byte of an extended code is its primary code: 1544 (SQLITE_READONLY_DIRECTORY) & 0xff
  // is 8, SQLITE_READONLY.
  const int primary = rc & 0xff;
  if (primary == SQLITE_READONLY) return message + " (the file or its folder cannot be written)";
  const int system = db ? sqlite3_system_errno(db) : 0;
  if (system != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                      primary == SQLITE_PERM || primary == SQLITE_FULL)) {
    message += " (" + std::string(std::strerror(system)) + ")";
  }
  return message;
}

}  // namespace

SqliteOpenError::SqliteOpenError(const std::string& what, bool damaged)
    : std::runtime_error(what), damaged_(damaged) {}

// The v2 close accepts statements not yet finalized: the handle then lives on until the last of
// them is gone, so the order of destruction does not matter.
void SqliteConnection::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access,
                                   int busyTimeoutMs) {
  const int flags = access == Access::CreateReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == Access::ReadWrite       ? SQLITE_OPEN_READWRITE
                                                        : SQLITE_OPEN_READONLY;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  // SQLite usually hands back a handle even when opening fails. Owning it before the check lets
  // fail() read its message and has it closed when the constructor throws.
  db_.reset(db);
  if (rc != SQLITE_OK) fail(rc, "open");
  sqlite3_busy_timeout(db, busyTimeoutMs);
}

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

void SqliteConnection::checkIntegrity() {
  SqliteStatement check = prepare("PRAGMA quick_check");
  const int rc = check.step();
  if (rc != SQLITE_ROW) fail(rc, "integrity check");
  // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first is
  // enough for the message.
  const std::string verdict = check.columnText(0);
  if (verdict != "ok") failDamaged("integrity check failed: " + verdict);
}

bool SqliteConnection::hasTable(const char* table, std::initializer_list<const char*> columns) {
  SqliteStatement info = prepare("SELECT name FROM pragma_table_info(?1)");
  info.bind(1, table);
  std::set<std::string> found;
  int rc;
  while ((rc = info.step()) == SQLITE_ROW) found.insert(info.columnText(0));
  if (rc != SQLITE_DONE) fail(rc, std::string("reading the shape of ") + table);
  if (found.empty()) return false;
  for (const char* column : columns) {
    if (!found.contains(column)) {
      failDamaged(std::string("the table ") + table + " has another shape (no column " + column +
                  ")");
    }
  }
  return true;
}

void SqliteConnection::exec(const char* sql) {
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc, sql);
}

SqliteStatement SqliteConnection::prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  const int rc =
      sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  // Owned before the check, so no path leaves without finalizing it; after a failed prepare the
  // pointer is null.
  SqliteStatement owned(statement);
  if (rc != SQLITE_OK) fail(rc, sql);
  return owned;
}

int64_t SqliteConnection::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_.get()); }

void SqliteConnection::fail(int rc, const std::string& step) const {
  const std::string message = step + ": " + describe(db_.get(), rc);
  if (isSqliteFileDamage(rc)) failDamaged(message);
  throw SqliteOpenError(message, false);
}

void SqliteConnection::failDamaged(const std::string& what) const {
  // Set before the throw, because unwinding may close the handle at once. There is no handle when
  // SQLite could not allocate one.
  if (db_) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw SqliteOpenError(what, true);
}

}  // namespace tf
