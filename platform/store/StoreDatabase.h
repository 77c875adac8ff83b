#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

  // Opens an existing file only to read it: nothing is created, converted or written, so a
  // damaged file stays exactly as it was found. Throws SqliteOpenError.
  struct ReadOnly {};
  StoreDatabase(const std::filesystem::path& file, ReadOnly);

  struct Contents {
    std::map<std::string, StoreValue> values;
    // Keys of rows someone else wrote that hold no valid value; left as they are until the
    // game writes the same key.
    std::vector<std::string> unreadableKeys;
  };
  // Throws SqliteOpenError.
  Contents load() const;

  // Commits one key; returns SQLite's message when the value did not reach the disk.
  std::optional<std::string> write(const std::string& key, const StoreValue& value);

 private:
  SqliteConnection db_;
  bool hasTable_ = true;
  SqliteStatement write_;
};

}  // namespace tf
