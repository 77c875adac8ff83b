#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/store/StoreValue.h"

namespace tf {

class StoreDatabase;
class StoreLock;

// Everything the game remembers between runs: string keys (case-sensitive) holding a 32-bit
// int, a 32-bit float or a UTF-8 string, kept in one SQLite file.
//
// Reads are served from memory, so they never touch the disk and never fail. Every write is
// committed to disk before it returns, so a process killed right after a write keeps it. A
// write that cannot reach the disk still counts for later reads in this run, is logged, and
// is tried again with the next write and on close.
//
// One Store at a time uses a file: a second one, in this process or another, is refused
// while the first is open, since each would save its own values over the other's.
class Store {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // Opens (creating the file and its folder if needed) the store. A file that SQLite finds
  // corrupt or not a database, that fails its integrity check or holds a table of another
  // shape is moved aside as "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC, with its
  // -wal/-shm/-journal), a fresh store is started in its place, and log() is told in one line.
  // Anything else (the file in use by another copy of the game, a folder or disk that cannot
  // be written, a -wal or -shm that cannot be opened, too many open files, a full disk) leaves
  // the file alone and throws std::runtime_error saying what is wrong.
  static std::unique_ptr<Store> open(const std::filesystem::path& file, LogFn log);

  // The store at file as dump() would show it, read without changing anything: no folder or
  // file is created, nothing is moved aside, no other copy of the game is kept out. Nothing
  // when there is no file. Throws std::runtime_error when the file is damaged or unreadable.
  static std::optional<nlohmann::json> dumpFile(const std::filesystem::path& file);

  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A missing key, or a key written with another type, reads as 0, 0.0f, "" or the default.
  int getInt(const std::string& key) const;
  int getInt(const std::string& key, int defaultValue) const;
  float getFloat(const std::string& key) const;
  std::string getString(const std::string& key) const;
  bool hasKey(const std::string& key) const;

  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);

  // The whole store as one JSON object: ints as integers, floats as the shortest decimal
  // that reads back as the same float (non-finite floats as null), strings as strings.
  // Keys and strings are kept byte for byte, so print it with error_handler_t::replace
  // unless every writer is known to give valid UTF-8.
  nlohmann::json dump() const;

  // Tries again to save what an earlier write could not (a full disk); the game calls it
  // when it quits. False, with a log line, when some values still could not be saved.
  bool flush();

  const std::filesystem::path& file() const;

 private:
  Store(std::filesystem::path file, LogFn log, std::unique_ptr<StoreLock> lock,
        std::unique_ptr<StoreDatabase> db, std::map<std::string, StoreValue> values);

  void set(const std::string& key, StoreValue value);
  // Writes every key whose latest value is not on disk yet; on failure keeps the rest and
  // returns SQLite's message.
  std::optional<std::string> saveUnsaved();
  template <typename T>
  const T* find(const std::string& key) const;

  std::filesystem::path file_;
  LogFn log_;
  std::unique_ptr<StoreLock> lock_;  // released after the database is closed
  std::unique_ptr<StoreDatabase> db_;
  std::map<std::string, StoreValue> values_;
  std::set<std::string> unsaved_;
};

}  // namespace tf
