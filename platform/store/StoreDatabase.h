#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/store/SqliteConnection.h"
#include "platform/store/StoreValue.h"

namespace tf {

// The SQLite file behind a Store: one table kv(key, type, value) in WAL mode with
// synchronous=FULL, so each write is on disk when it returns. The write statement is
// prepared once and only ever bound.
class StoreDatabase {
 public:
  // Opens (creating if needed), checks integrity and makes sure the table exists.
  // Throws SqliteOpenError.
  explicit StoreDatabase(const std::filesystem::path& file);

  struct Contents {
    std::map<std::string, StoreValue> values;
    int unreadableRows = 0;  // rows someone else wrote that hold no valid value; left as they are
  };
  // Throws SqliteOpenError.
  Contents load() const;

  // Commits one key; returns SQLite's message when the value did not reach the disk.
  std::optional<std::string> write(const std::string& key, const StoreValue& value);

 private:
  SqliteConnection db_;
  SqliteStatement write_;
};

}  // namespace tf
