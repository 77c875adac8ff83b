#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

// Opening failed. damaged() tells whether the file itself is at fault (not a database,
// corrupt, an unusable table) or only its surroundings are (locked by another process, disk
// full, out of memory); only a damaged file may be moved aside.
class StoreOpenError : public std::runtime_error {
 public:
  StoreOpenError(const std::string& what, bool damaged);
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

// The SQLite file behind a Store: one table kv(key, type, value) in WAL mode with
// synchronous=FULL, so each write is on disk when it returns. The write statement is
// prepared once and only ever bound.
class StoreDatabase {
 public:
  // Opens (creating if needed), checks integrity and makes sure the table exists.
  // Throws StoreOpenError.
  explicit StoreDatabase(const std::filesystem::path& file);

  struct Contents {
    std::map<std::string, StoreValue> values;
    int unreadableRows = 0;  // rows someone else wrote that hold no valid value; left as they are
  };
  // Throws StoreOpenError.
  Contents load() const;

  // Commits one key; returns SQLite's message when the value did not reach the disk.
  std::optional<std::string> write(const std::string& key, const StoreValue& value);

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  void exec(const char* sql);
  Statement prepare(const char* sql) const;
  void checkIntegrity();
  [[noreturn]] void fail(int rc, const std::string& step) const;
  [[noreturn]] void throwOpenError(const std::string& what, bool damaged) const;

  std::unique_ptr<sqlite3, Close> db_;
  Statement write_;
};

}  // namespace tf
