/*
 * Runs one prepared statement through bind, step and reset. The first bind that fails is
 * remembered in bindResult_, so calls can be chained unchecked and the error comes out of step().
 * Column values are read after a step() that gave SQLITE_ROW and before the next step() or
 * reset().
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

namespace tf {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  if (bindResult_ == SQLITE_OK) {
    bindResult_ = sqlite3_bind_text(statement_.get(), index, text.data(),
                                    static_cast<int>(text.size()), SQLITE_STATIC);
  }
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, int64_t number) {
  if (bindResult_ == SQLITE_OK) bindResult_ = sqlite3_bind_int64(statement_.get(), index, number);
  return *this;
}

int SqliteStatement::step() {
  return bindResult_ == SQLITE_OK ? sqlite3_step(statement_.get()) : bindResult_;
}

std::optional<std::string> SqliteStatement::execute() {
  const int rc = step();
  std::optional<std::string> error;
  // The message is copied before reset() makes further calls on the connection. A statement that
  // yields a row is not done either, so execute() suits only statements without results.
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(sqlite3_db_handle(statement_.get()));
  reset();
  return error;
}

void SqliteStatement::reset() {
  // The result is ignored because it only repeats the error of the last step.
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
  bindResult_ = SQLITE_OK;
}

int SqliteStatement::columnType(int column) const {
  return sqlite3_column_type(statement_.get(), column);
}

std::string SqliteStatement::columnText(int column) const {
  const auto* text =
      reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // The length is asked for after the text, as fetching the text may convert the value and change
  // its size. Using it also keeps zero bytes inside the string.
  return text ? std::string(text, static_cast<size_t>(
                                      sqlite3_column_bytes(statement_.get(), column)))
              : std::string();
}

int64_t SqliteStatement::columnInt64(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

}  // namespace tf
