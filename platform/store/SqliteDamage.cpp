#include "platform/store/SqliteDamage.h"

#include <sqlite3.h>

namespace tf {

bool isSqliteFileDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
    case SQLITE_CANTOPEN:
      return false;
    default:
      return true;
  }
}

}  // namespace tf
