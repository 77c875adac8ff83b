#include "platform/store/SqliteDamage.h"

#include <sqlite3.h>

namespace tf {

bool isSqliteFileDamage(int rc) {
  // Everything else (cannot open, read-only, busy, disk full, I/O errors) may pass when the
  // surroundings change, and moving a healthy save aside for it would reset the player's
  // progress.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace tf
