// What the save file's surroundings can do to it: a folder or disk that refuses, a second copy
// of the game, a look at the store from the command line. None of it may cost saved progress.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/store/SqliteDamage.h"
#include "tests/store/StoreFixture.h"

namespace tf {
namespace {

using StoreSurroundingsTest = StoreFixture;
namespace fs = std::filesystem;

// exitCode stays -1 when the pipe could not be made or the child did not exit normally; 0 means
// the whole message was written.
struct ChildResult {
  int exitCode = -1;
  std::string message;
};

// Runs body in a forked child, which may change what the process is allowed (its user, its
// file limit) without touching this one; body's return value is the child's message.
ChildResult inChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const std::string message = body();
    const ssize_t written = write(pipeFds[1], message.data(), message.size());
    // _exit ends the child without running the test framework's exit work or destroying objects it
    // inherited, such as a store the parent has open.
    _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
  }
  // The parent must close its own write end, or read would never see end of file once the child is
  // gone.
  close(pipeFds[1]);
  ChildResult result;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.message.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after the reading: a child with a message larger than the pipe holds would block
  // in write and never exit.
  waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Gives the error text, or the word opened when no exception came, so that a check for an expected
// phrase fails and shows it. The store is closed at once, as nobody keeps the returned pointer.
std::string openFails(const fs::path& file) {
  try {
    Store::open(file, {});
    return "opened";
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int asideCopies(const fs::path& folder) {
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    copies += entry.path().filename().string().find(".corrupt-") == std::string::npos ? 0 : 1;
  return copies;
}

TEST_F(StoreSurroundingsTest, AFileThatCannotBeReachedIsKeptAndTheErrorSaysWhy) {
  struct Case {
    const char* name;
    std::function<std::string(const fs::path&)> tryOpen;  // the error seen
    const char* says;
  };
  const Case cases[] = {
      {"the write-ahead log cannot be opened",
       [](const fs::path& f) {
         // A folder under the log's name makes SQLite's open of the log fail. It is removed before
         // returning, because the case ends by opening the store again.
         fs::create_directory(f.string() + "-wal");
         std::string error = openFails(f);
         fs::remove(f.string() + "-wal");
         return error;
       },
       "Is a directory"},
      {"too many open files",
       [](const fs::path& f) {
         return inChild([&] {
           // A limit of zero stops new descriptors only, so the pipe opened earlier can still
           // carry the message back.
           const rlimit none{0, 0};
           setrlimit(RLIMIT_NOFILE, &none);
           return openFails(f);
         }).message;
       },
       "Too many open files"},
      {"a folder and file the game may not write",
       [](const fs::path& f) {
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
         // The group is given up before the user, since a process that is no longer the superuser
         // may not change its group. The modes are put back afterwards so that the store and the
         // cleanup can write again.
         const std::string error = inChild([&] {
           // The superuser writes anywhere; the player's own account is what meets the refusal.
           if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return std::string("no setuid");
           return openFails(f);
         }).message;
         fs::permissions(f.parent_path(), fs::perms::owner_all);
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
         return error;
       },
       "cannot be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    // The temporary store closes here, so the bytes read next come from a file no store has open.
    open()->setInt("Coins", 77);
    const std::string before = readFile(file());

    const std::string error = c.tryOpen(file());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find(file().string()), std::string::npos) << error;
    // A refusal must not be worded as damage or trigger the move aside, which would hide good
    // progress from the game.
    EXPECT_EQ(error.find("unusable"), std::string::npos) << error;
    EXPECT_EQ(asideCopies(file().parent_path()), 0);
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(open()->getInt("Coins"), 77);
  }
}

TEST_F(StoreSurroundingsTest, OnlyAFileSqliteCallsCorruptOrNotADatabaseIsDamage) {
  // Extended codes count with their primary code: SQLITE_CORRUPT_INDEX is 779, whose low byte 11
  // is SQLITE_CORRUPT, while SQLITE_IOERR_SHMOPEN belongs to SQLITE_IOERR and is no damage.
  const std::pair<int, bool> cases[] = {
      {SQLITE_CORRUPT, true},    {SQLITE_NOTADB, true},     {SQLITE_CORRUPT_INDEX, true},
      {SQLITE_CANTOPEN, false},  {SQLITE_IOERR_SHMOPEN, false}, {SQLITE_PERM, false},
      {SQLITE_READONLY, false},  {SQLITE_FULL, false},      {SQLITE_BUSY, false},
      {SQLITE_NOMEM, false},     {SQLITE_ERROR, false},     {SQLITE_MISUSE, false},
      {SQLITE_AUTH, false},      {SQLITE_PROTOCOL, false},  {SQLITE_SCHEMA, false},
  };
  for (const auto& [code, damage] : cases) {
    EXPECT_EQ(isSqliteFileDamage(code), damage) << sqlite3_errstr(code);
  }
}

TEST_F(StoreSurroundingsTest, ASecondCopyOfTheGameIsRefusedWhileTheFirstHoldsTheStore) {
  auto first = open();
  first->setInt("Coins", 100);
  // Another process, as a second game started on the same data folder would be.
  const ChildResult second = inChild([&] { return openFails(file()); });
  EXPECT_NE(second.message.find("another copy of the game"), std::string::npos) << second.message;
  EXPECT_NE(second.message.find(file().string()), std::string::npos) << second.message;
  // The first store must let go before the next child tries; that child then reads 100, adds 5 and
  // leaves 105.
  first.reset();

  const ChildResult later = inChild([&] {
    auto store = Store::open(file(), {});
    store->setInt("Coins", store->getInt("Coins") + 5);
    return std::string("saved");
  });
  EXPECT_EQ(later.message, "saved");
  EXPECT_EQ(open()->getInt("Coins"), 105);
}

TEST_F(StoreSurroundingsTest, ReadingForADumpChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    std::optional<nlohmann::json> shows;  // nothing: the dump fails
  };
  const Case cases[] = {
      {"a healthy store", [this](const fs::path&) { open()->setInt("Coins", 12); },
       nlohmann::json{{"Coins", 12}}},
      {"a file that is not a database",
       [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         std::ofstream(f, std::ios::binary) << std::string(4096, 'x');
       },
       std::nullopt},
      {"a table of another shape",
       [](const fs::path& f) { RawConnection(f).exec("CREATE TABLE kv(name TEXT, amount INTEGER)"); },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    c.prepare(file());
    const std::string before = readFile(file());
    // Stays empty when dumpFile throws. dumpFile also returns nothing for a file that does not
    // exist, so the check on the error text tells the two apart.
    std::optional<nlohmann::json> shown;
    std::string error;
    try {
      shown = Store::dumpFile(file());
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(shown, c.shows) << error;
    if (!c.shows) {
      EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    }
    EXPECT_EQ(readFile(file()), before);
    EXPECT_EQ(asideCopies(file().parent_path()), 0);
  }
}

TEST_F(StoreSurroundingsTest, DumpingAStoreThatDoesNotExistCreatesNothing) {
  // SetUp only names the folder and removes leftovers, so a dump that made any folder or file
  // would show up here.
  EXPECT_EQ(Store::dumpFile(file()), std::nullopt);
  EXPECT_FALSE(fs::exists(dir_));
}

}  // namespace
}  // namespace tf
