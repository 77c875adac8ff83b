#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace tf {

// One prepared statement, bound by position (from 1) and stepped; nothing is ever pasted into
// its SQL. Text is bound without a copy, so it must outlive the statement's use, which ends
// with reset() (execute() resets by itself).
class SqliteStatement {
 public:
  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* statement);

  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, int64_t number);

  // SQLITE_ROW, SQLITE_DONE or an error code; a bind that failed since the last reset is
  // reported here instead of stepping.
  int step();
  // Steps once to the end and resets; SQLite's message when it did not run to completion.
  std::optional<std::string> execute();
  // Ready for the next use, with the bindings cleared.
  void reset();

  int columnType(int column) const;
  std::string columnText(int column) const;  // "" for NULL
  int64_t columnInt64(int column) const;

  explicit operator bool() const { return statement_ != nullptr; }

 private:
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
  int bindResult_ = 0;  // SQLITE_OK
};

}  // namespace tf
