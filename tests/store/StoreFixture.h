#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace tf {

// A private folder per test with the save file one missing folder down, and the store's log
// lines collected.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tf_store_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path file() const { return dir_ / "saves" / "store.db"; }

  std::unique_ptr<Store> open() {
    return Store::open(file(), [this](const std::string& line) { logs_.push_back(line); });
  }

  std::filesystem::path dir_;
  std::vector<std::string> logs_;
};

// A second connection to the save file, as another process or a hand edit would make it.
class RawConnection {
 public:
  explicit RawConnection(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void exec(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

  int count(const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(db_, ("SELECT count(*) FROM " + table).c_str(), -1, &statement, nullptr),
        SQLITE_OK);
    const int rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace tf
