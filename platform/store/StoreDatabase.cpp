#include "platform/store/StoreDatabase.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace tf {
namespace {

// How long a write waits for another process's transaction before it counts as failed (ms).
// Writes run on the game thread, so this is the longest hitch contention may cause.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

// What the statements below need of the table.
constexpr std::initializer_list<const char*> kColumns = {"key", "type", "value"};

std::optional<StoreValue> readValue(const SqliteStatement& row, const std::string& type) {
  const int storage = row.columnType(2);
  if (type == kStringType && storage == SQLITE_TEXT) return row.columnText(2);
  if (storage != SQLITE_INTEGER) return std::nullopt;
  const int64_t number = row.columnInt64(2);
  if (type == kIntType && number >= std::numeric_limits<int32_t>::min() &&
      number <= std::numeric_limits<int32_t>::max()) {
    return static_cast<int>(number);
  }
  if (type == kFloatType && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
    return std::bit_cast<float>(static_cast<uint32_t>(number));
  }
  return std::nullopt;
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& file)
    : db_(file, SqliteConnection::Access::CreateReadWrite, kBusyTimeoutMs) {
  db_.checkIntegrity();
  // No affinity on value: ints and float bit patterns stay INTEGER, strings stay TEXT.
  db_.exec(
      "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
      " WITHOUT ROWID");
  db_.hasTable("kv", kColumns);
  write_ = db_.prepare("INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)");
  db_.exec("PRAGMA journal_mode=WAL");
  db_.exec("PRAGMA synchronous=FULL");
}

StoreDatabase::StoreDatabase(const std::filesystem::path& file, ReadOnly)
    : db_(file, SqliteConnection::Access::ReadOnly, kBusyTimeoutMs) {
  db_.checkIntegrity();
  // A file without the table (an empty one) holds no values yet.
  hasTable_ = db_.hasTable("kv", kColumns);
}

StoreDatabase::Contents StoreDatabase::load() const {
  Contents contents;
  if (!hasTable_) return contents;
  SqliteStatement select = db_.prepare("SELECT key, type, value FROM kv");
  int rc;
  while ((rc = select.step()) == SQLITE_ROW) {
    std::optional<StoreValue> value;
    if (select.columnType(0) == SQLITE_TEXT) value = readValue(select, select.columnText(1));
    if (value) {
      contents.values.emplace(select.columnText(0), std::move(*value));
    } else {
      contents.unreadableKeys.push_back(select.columnText(0));
    }
  }
  if (rc != SQLITE_DONE) db_.fail(rc, "read");
  return contents;
}

std::optional<std::string> StoreDatabase::write(const std::string& key, const StoreValue& value) {
  if (!write_) return "the store was opened only for reading";
  write_.bind(1, key);
  if (const int* number = std::get_if<int>(&value)) {
    write_.bind(2, kIntType).bind(3, int64_t{*number});
  } else if (const float* real = std::get_if<float>(&value)) {
    // The bit pattern, not a REAL: SQLite turns NaN into NULL and -0.0 into 0.
    write_.bind(2, kFloatType).bind(3, int64_t{std::bit_cast<uint32_t>(*real)});
  } else {
    write_.bind(2, kStringType).bind(3, std::get<std::string>(value));
  }
  // Outside a transaction each step is its own commit: done means on disk.
  return write_.execute();
}

}  // namespace tf
