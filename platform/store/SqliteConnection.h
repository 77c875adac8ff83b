#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace tf {

// Opening a database failed. damaged() tells whether the file itself is at fault (so it may
// be moved aside) or only its surroundings are (locked, read-only, disk full, out of memory).
class SqliteOpenError : public std::runtime_error {
 public:
  SqliteOpenError(const std::string& what, bool damaged);
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// A connection to one database file, as the save store and the analytics outbox keep theirs.
// What may go wrong while a file is being opened throws SqliteOpenError; once a file is
// judged damaged the connection will not fold its write-ahead log into it on close, so the
// file goes aside as it was found.
class SqliteConnection {
 public:
  enum class Access { CreateReadWrite, ReadWrite, ReadOnly };

  // Waits up to busyTimeoutMs for another connection's lock before a statement fails.
  SqliteConnection(const std::filesystem::path& file, Access access, int busyTimeoutMs);

  // A write-protected file opens read-only rather than failing.
  bool readOnly() const;
  // Everything that may find the file damaged should run before a switch to WAL, which
  // rewrites the header of a file that is about to be moved aside.
  void checkIntegrity();
  // Whether the table exists; one that lacks any of the columns makes the file damaged, since
  // no statement of ours can read or write it.
  bool hasTable(const char* table, std::initializer_list<const char*> columns);
  void exec(const char* sql);
  SqliteStatement prepare(const char* sql) const;
  int64_t lastInsertRowid() const;

  [[noreturn]] void fail(int resultCode, const std::string& step) const;
  [[noreturn]] void failDamaged(const std::string& what) const;

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace tf
