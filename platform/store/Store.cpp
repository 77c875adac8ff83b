/*
 * Keeps the game's values in a map in memory and writes them through to a StoreDatabase. open()
 * creates the folder, takes the lock, loads the map and only then builds the Store. Getters look
 * in the map alone. Setters go through set(), which updates the map, marks the key in unsaved_ and
 * has saveUnsaved() write all marked keys; flush() and the destructor use the same path to retry
 * what failed.
 */
#include "platform/store/Store.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/store/MoveAside.h"
#include "platform/store/StoreDatabase.h"
#include "platform/store/StoreLock.h"

namespace tf {
namespace {

// nlohmann prints a double with up to 17 digits, which would show 0.1f as 0.10000000149011612.
// The float's own shortest decimal shows 0.1 and still reads back as the same float.
nlohmann::json floatJson(float value) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto printed = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  // Parsed as a double on purpose: 0.1f prints as "0.1", and the double nearest to that prints as
  // 0.1 again, while the widened float would not.
  std::from_chars(text, printed.ptr, shortest);
  return shortest;
}

nlohmann::json toJson(const std::map<std::string, StoreValue>& values) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      out[key] = *number;
    } else if (const float* real = std::get_if<float>(&value)) {
      out[key] = floatJson(*real);
    } else {
      out[key] = std::get<std::string>(value);
    }
  }
  return out;
}

// The keys quoted, at most a few of them: a hand-edited file may hold thousands.
std::string someKeys(const std::vector<std::string>& keys) {
  constexpr size_t kShown = 5;
  std::string text;
  for (size_t i = 0; i < keys.size() && i < kShown; ++i) {
    text += (i ? ", \"" : "\"") + keys[i] + "\"";
  }
  // Seven keys give five quoted ones and "and 2 more".
  if (keys.size() > kShown) text += " and " + std::to_string(keys.size() - kShown) + " more";
  return text;
}

const DatabaseNames kNames{"Store: the save file", "Store: the save file"};

}  // namespace

std::unique_ptr<Store> Store::open(const std::filesystem::path& file, LogFn log) {
  // Calling an empty std::function throws, so a silent one takes its place and log_ can be called
  // unchecked, in the destructor too.
  if (!log) log = [](const std::string&) {};
  createFolderOf(file, kNames);
  // Locked before anything may be moved aside: the other copy could be using the file.
  auto lock = std::make_unique<StoreLock>(file);
  std::unique_ptr<StoreDatabase> db;
  StoreDatabase::Contents contents;
  openOrMoveAside(file, kNames, log, [&] {
    // A connection that found the file damaged is closed before the file is moved aside.
    auto opened = std::make_unique<StoreDatabase>(file);
    // Loading is part of the attempt, so an SqliteOpenError from it is handled like one from
    // opening. db is set only after both succeed.
    contents = opened->load();
    db = std::move(opened);
  });
  if (const size_t count = contents.unreadableKeys.size(); count > 0) {
    log("Store: ignoring " + std::to_string(count) +
        (count == 1 ? " unreadable entry of " : " unreadable entries of ") + file.string() + " (" +
        someKeys(contents.unreadableKeys) +
        "): each stays in the file until the game saves that key again, which replaces it");
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<Store>(new Store(file, std::move(log), std::move(lock), std::move(db),
                                          std::move(contents.values)));
}

std::optional<nlohmann::json> Store::dumpFile(const std::filesystem::path& file) {
  if (!std::filesystem::exists(std::filesystem::symlink_status(file))) return std::nullopt;
  try {
    // The database is a temporary, closed again by the end of this statement. Keys listed as
    // unreadable are not reported here, unlike in open().
    return toJson(StoreDatabase(file, StoreDatabase::ReadOnly{}).load().values);
  } catch (const SqliteOpenError& error) {
    if (error.damaged()) {
      throw std::runtime_error("the save file " + file.string() + " is damaged (" + error.what() +
                               "); it is left as it is, and the game will move it aside");
    }
    throw std::runtime_error("the save file " + file.string() + " cannot be read: " + error.what());
  }
}

Store::Store(std::filesystem::path file, LogFn log, std::unique_ptr<StoreLock> lock,
             std::unique_ptr<StoreDatabase> db, std::map<std::string, StoreValue> values)
    : file_(std::move(file)),
      log_(std::move(log)),
      lock_(std::move(lock)),
      db_(std::move(db)),
      values_(std::move(values)) {}

// This body runs before any member is destroyed, so the database is still open and locked for the
// last try.
Store::~Store() {
  if (const std::optional<std::string> error = saveUnsaved()) {
    log_("Store: " + std::to_string(unsaved_.size()) + " value(s) could not be saved to " +
         file_.string() + " before closing (" + *error + ") and are lost");
  }
}

int Store::getInt(const std::string& key) const { return getInt(key, 0); }

int Store::getInt(const std::string& key, int defaultValue) const {
  const int* value = find<int>(key);
  return value ? *value : defaultValue;
}

float Store::getFloat(const std::string& key) const {
  const float* value = find<float>(key);
  return value ? *value : 0.0f;
}

std::string Store::getString(const std::string& key) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string();
}

// True for a value of any type, so a key holding an int exists here while getFloat() still reads
// it as 0.0f.
bool Store::hasKey(const std::string& key) const { return values_.contains(key); }

void Store::setInt(const std::string& key, int value) { set(key, value); }

void Store::setFloat(const std::string& key, float value) { set(key, value); }

void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

nlohmann::json Store::dump() const { return toJson(values_); }

const std::filesystem::path& Store::file() const { return file_; }

// With nothing unsaved this succeeds without touching the database.
bool Store::flush() {
  const std::optional<std::string> error = saveUnsaved();
  if (error) {
    log_("Store: " + std::to_string(unsaved_.size()) + " value(s) could not be saved to " + file_.string() + " (" +
         *error + ")");
  }
  return !error;
}

void Store::set(const std::string& key, StoreValue value) {
  values_.insert_or_assign(key, std::move(value));
  // Marked before the write, and unmarked only by its success. If the disk is full during a=1, a=2
  // and b=3, the set ends as {a, b}, the log counts 1, 1 and 2, and a later write stores a=2 and
  // b=3, never a=1.
  unsaved_.insert(key);
  if (const std::optional<std::string> error = saveUnsaved()) {
    log_("Store: could not save " + std::to_string(unsaved_.size()) + " value(s) to " +
         file_.string() + " (" + *error + "); trying again with the next write");
  }
}

std::optional<std::string> Store::saveUnsaved() {
  // A key is erased only after its write succeeded, and the first failure ends the loop: if b
  // fails among a, b and c, then b and c stay. at() finds each key, since set() stores the value
  // before marking it and nothing removes values.
  for (auto key = unsaved_.begin(); key != unsaved_.end(); key = unsaved_.erase(key)) {
    if (std::optional<std::string> error = db_->write(*key, values_.at(*key))) return error;
  }
  return std::nullopt;
}

template <typename T>
const T* Store::find(const std::string& key) const {
  const auto entry = values_.find(key);
  // get_if gives null for another type, so callers see a mismatch as a missing key. The pointer
  // leads into values_, and the getters copy from it at once.
  return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace tf
