/*
 * Checks what reaches the save file when a process dies, when another connection holds a lock, or
 * when the store closes while blocked. The tests disturb the file with a signal or a RawConnection
 * transaction, then open it again and read the values back. The fixture's collected log lines show
 * whether a failed save was reported, and they add up across reopens within one test. A lock has
 * to be released with ROLLBACK or COMMIT before a reopen that is meant to succeed.
 */
#include <sys/wait.h>

#include <csignal>

#include "tests/store/StoreFixture.h"

namespace tf {
namespace {

using StoreDurabilityTest = StoreFixture;

bool logMentions(const std::vector<std::string>& logs, const std::string& words) {
  for (const std::string& line : logs) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

TEST_F(StoreDurabilityTest, WriteSurvivesSigkillRightAfterItReturns) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own store because a SQLite connection must not be carried across a fork.
    auto store = Store::open(file(), {});
    store->setInt("Coins", 4242);
    store->setString("PlayerName", "Ada");
    // SIGKILL runs no destructor, so both values must already be in the file when the setters
    // return. If raise came back, _exit(1) would make the WIFSIGNALED check fail.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  auto store = open();
  EXPECT_EQ(store->getInt("Coins"), 4242);
  EXPECT_EQ(store->getString("PlayerName"), "Ada");
  EXPECT_TRUE(logs_.empty());
}

TEST_F(StoreDurabilityTest, BlockedWriteIsLoggedStillReadAndSavedOnceTheDiskIsFree) {
  auto store = open();
  store->setInt("Coins", 10);
  RawConnection other(file());

  other.exec("BEGIN IMMEDIATE");  // another process holds the write lock
  store->setInt("Coins", 20);
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_TRUE(logMentions(logs_, "could not save 1 value(s)"));
  EXPECT_EQ(store->getInt("Coins"), 20);  // the rest of this run still sees it
  other.exec("ROLLBACK");
  store->setInt("Levels", 2);  // the next write takes the blocked one along

  other.exec("BEGIN IMMEDIATE");
  store->setFloat("MasterVolume", 0.5f);
  other.exec("ROLLBACK");
  store.reset();  // closing takes the blocked one along

  store = open();
  EXPECT_EQ(store->getInt("Coins"), 20);
  EXPECT_EQ(store->getInt("Levels"), 2);
  EXPECT_EQ(store->getFloat("MasterVolume"), 0.5f);
  // One line came from the blocked Coins write and one from the blocked MasterVolume write; the
  // catch-up saves and the reopen add none.
  EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(StoreDurabilityTest, ClosingWhileWritesAreStillBlockedSaysTheyAreLost) {
  auto store = open();
  store->setInt("Coins", 10);
  RawConnection other(file());
  other.exec("BEGIN IMMEDIATE");
  store->setInt("Coins", 20);
  store.reset();
  EXPECT_TRUE(logMentions(logs_, "1 value(s) could not be saved"));
  EXPECT_TRUE(logMentions(logs_, "are lost"));
  other.exec("ROLLBACK");

  store = open();
  EXPECT_EQ(store->getInt("Coins"), 10);
}

TEST_F(StoreDurabilityTest, FlushSavesWhatABlockedWriteLeftOnceTheDiskIsFree) {
  auto store = open();
  RawConnection other(file());
  other.exec("BEGIN IMMEDIATE");
  store->setInt("Coins", 20);
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(logMentions(logs_, "1 value(s) could not be saved"));
  other.exec("ROLLBACK");
  EXPECT_TRUE(store->flush());
  // Blocked again at closing: nothing is left for the close to lose.
  const size_t before = logs_.size();
  other.exec("BEGIN IMMEDIATE");
  store.reset();
  other.exec("ROLLBACK");
  EXPECT_EQ(logs_.size(), before);
  store = open();
  EXPECT_EQ(store->getInt("Coins"), 20);
}

TEST_F(StoreDurabilityTest, FileLockedByAnotherProcessIsLeftAlone) {
  RawConnection other(file());
  other.exec(
      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
      " WITHOUT ROWID");
  other.exec("INSERT INTO kv VALUES('Coins', 'int', 77)");
  other.exec("BEGIN EXCLUSIVE");  // a rollback-journal writer keeps even readers out

  // A lock is no sign of damage, so opening must throw and leave the file where it is, without
  // even a log line.
  EXPECT_THROW(open(), std::runtime_error);
  EXPECT_TRUE(logs_.empty());
  other.exec("COMMIT");

  auto store = open();
  EXPECT_EQ(store->getInt("Coins"), 77);
  int asideCopies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
    asideCopies += entry.path().filename().string().find(".corrupt-") == std::string::npos ? 0 : 1;
  }
  EXPECT_EQ(asideCopies, 0);
}

}  // namespace
}  // namespace tf
