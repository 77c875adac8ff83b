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

// Everything the game remembers between runs: string keys (case-sensitive) holding a 32-bit
// int, a 32-bit float or a UTF-8 string, kept in one SQLite file.
//
// Reads are served from memory, so they never touch the disk and never fail. Every write is
// committed to disk before it returns, so a process killed right after a write keeps it. A
// write that cannot reach the disk still counts for later reads in this run, is logged, and
// is tried again with the next write and on close.
//
// Open one Store per file per process: two would not see each other's writes.
class Store {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // Opens (creating the file and its folder if needed) the store. A file that cannot be
  // opened, is not a database, fails its integrity check or holds an unusable table is moved
  // aside as "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC, with its -wal/-shm/-journal), a fresh
  // store is started in its place, and log() is told in one line. A file that is merely
  // locked by another process, or a disk that is full, leaves the file alone and throws.
  // Throws std::runtime_error when no usable store can be had.
  static std::unique_ptr<Store> open(const std::filesystem::path& file, LogFn log);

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
  Store(std::filesystem::path file, LogFn log, std::unique_ptr<StoreDatabase> db,
        std::map<std::string, StoreValue> values);

  void set(const std::string& key, StoreValue value);
  // Writes every key whose latest value is not on disk yet; on failure keeps the rest and
  // returns SQLite's message.
  std::optional<std::string> saveUnsaved();
  template <typename T>
  const T* find(const std::string& key) const;

  std::filesystem::path file_;
  LogFn log_;
  std::unique_ptr<StoreDatabase> db_;
  std::map<std::string, StoreValue> values_;
  std::set<std::string> unsaved_;
};

}  // namespace tf
