#pragma once

namespace tf {

// Whether an SQLite result code blames the database file's contents (SQLite finds it corrupt
// or not a database at all), so that the file may be moved aside.
bool isSqliteFileDamage(int resultCode);

}  // namespace tf
