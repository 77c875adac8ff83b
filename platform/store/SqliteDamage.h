#pragma once

namespace tf {

// Whether an SQLite result code blames the database file's contents (the file may be
// moved aside) rather than its surroundings: locked, busy, read-only, cannot be opened,
// disk full, out of memory, interrupted.
bool isSqliteFileDamage(int resultCode);

}  // namespace tf
