/*
 * Checks how a store treats a save file it cannot fully use. Tests plant bytes or rows on disk,
 * then open a store over them or call moveAside directly. A file that is unusable as a whole is
 * moved aside and replaced by a fresh store, single unreadable rows are skipped but kept, and a
 * path where no file can be made gives an exception. The fixture's log lines are checked as well,
 * since they tell where a file went or which keys were ignored.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>

#include "platform/store/MoveAside.h"
#include "tests/store/StoreFixture.h"

namespace tf {
namespace {

using StoreRecoveryTest = StoreFixture;
namespace fs = std::filesystem;

// The fixed seed gives the same bytes on every run, and the cast keeps the low 8 bits of each
// random number.
std::string garbage(unsigned seed, size_t bytes) {
  std::mt19937 random(seed);
  std::string text(bytes, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> asideCopies(const fs::path& folder) {
  // regex_match needs the whole name to fit, so a companion such as
  // store.db.corrupt-20240307-081502-wal does not count as a second copy.
  static const std::regex name(R"(store\.db\.corrupt-\d{8}-\d{6})");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return found;
}

TEST_F(StoreRecoveryTest, UnusableFileIsMovedAsideUntouchedAndAFreshStoreTakesItsPlace) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  };
  const Case cases[] = {
      {"garbage bytes with a garbage log",
       [](const fs::path& f) {
         writeFile(f, garbage(7, 8192));
         writeFile(f.string() + "-wal", garbage(8, 512));
       }},
      {"a table of another shape",
       [](const fs::path& f) {
         RawConnection(f).exec("CREATE TABLE kv(name TEXT, amount INTEGER)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    logs_.clear();
    c.spoil(file());
    std::map<std::string, std::string> before;  // suffix -> bytes
    for (const char* suffix : {"", "-wal"}) {
      if (fs::exists(file().string() + suffix)) before[suffix] = readFile(file().string() + suffix);
    }

    auto store = open();
    const std::vector<fs::path> copies = asideCopies(file().parent_path());
    ASSERT_EQ(copies.size(), 1u);
    // The suffix follows the stamped name, so the old log ends up beside its database as the
    // copy's name plus -wal.
    for (const auto& [suffix, bytes] : before) {
      EXPECT_EQ(readFile(copies[0].string() + suffix), bytes) << "store.db" << suffix;
    }
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("moved it to " + copies[0].string()), std::string::npos) << logs_[0];

    EXPECT_FALSE(store->hasKey("Coins"));
    store->setInt("Coins", 5);
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("Coins"), 5);
    EXPECT_EQ(logs_.size(), 1u);
  }
}

TEST_F(StoreRecoveryTest, MovedAsideCopiesAreStampedInUtcAndNeverOverwritten) {
  using namespace std::chrono;
  const system_clock::time_point now = sys_days{year{2024} / 3 / 7} + 8h + 15min + 2s;
  const fs::path db = dir_ / "store.db";
  fs::path wal = db;
  wal += "-wal";

  writeFile(db, "first");
  writeFile(wal, "first log");
  EXPECT_EQ(moveAside(db, now), dir_ / "store.db.corrupt-20240307-081502");
  // The same time gives the same stamp, so the second move has to pick a free name by adding -2.
  writeFile(db, "second");
  EXPECT_EQ(moveAside(db, now), dir_ / "store.db.corrupt-20240307-081502-2");

  EXPECT_FALSE(fs::exists(db));
  EXPECT_FALSE(fs::exists(wal));
  EXPECT_EQ(readFile(dir_ / "store.db.corrupt-20240307-081502"), "first");
  EXPECT_EQ(readFile(dir_ / "store.db.corrupt-20240307-081502-wal"), "first log");
  EXPECT_EQ(readFile(dir_ / "store.db.corrupt-20240307-081502-2"), "second");
}

TEST_F(StoreRecoveryTest, UnreadableEntriesAreSkippedLoggedAndKeptInTheFile) {
  {
    RawConnection raw(file());
    raw.exec(
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
        " WITHOUT ROWID");
    // Three rows are unreadable: 1099511627776 is 2 to the 40th and does not fit a 32-bit int,
    // colour is not a type the store reads, and a string entry holds a blob.
    raw.exec(
        "INSERT INTO kv VALUES('Coins', 'int', 5), ('Huge', 'int', 1099511627776),"
        " ('Odd', 'colour', 1), ('Blob', 'string', x'00ff')");
  }
  auto store = open();
  EXPECT_EQ(store->getInt("Coins"), 5);
  EXPECT_FALSE(store->hasKey("Huge"));
  EXPECT_FALSE(store->hasKey("Odd"));
  EXPECT_FALSE(store->hasKey("Blob"));
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("ignoring 3 unreadable entries"), std::string::npos) << logs_[0];
  store.reset();
  EXPECT_EQ(RawConnection(file()).count("kv"), 4);
}

TEST_F(StoreRecoveryTest, TheLogSaysAnUnreadableEntryLastsUntilTheGameSavesItsKeyAgain) {
  {
    RawConnection raw(file());
    raw.exec(
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
        " WITHOUT ROWID");
    raw.exec("INSERT INTO kv VALUES('Huge', 'int', 1099511627776), ('Odd', 'colour', 1)");
  }
  // The temporary store is destroyed at the end of this statement, so the file is closed before it
  // is opened again below.
  open()->setInt("Huge", 3);
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("\"Huge\", \"Odd\""), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("until the game saves that key again, which replaces it"),
            std::string::npos)
      << logs_[0];

  auto store = open();
  EXPECT_EQ(store->getInt("Huge"), 3);
  ASSERT_EQ(logs_.size(), 2u);
  EXPECT_NE(logs_[1].find("ignoring 1 unreadable entry"), std::string::npos) << logs_[1];
  EXPECT_NE(logs_[1].find("\"Odd\""), std::string::npos) << logs_[1];
  // Saving Huge replaced its row: two rows before, two after, and only Odd is still reported.
  EXPECT_EQ(RawConnection(file()).count("kv"), 2);
}

TEST_F(StoreRecoveryTest, NoStoreAtAllThrows) {
  // A plain file named saves keeps the folder of that name from being created, so there is nowhere
  // to put a store.
  writeFile(dir_ / "saves", "a file where the save folder should be");
  EXPECT_THROW(open(), std::runtime_error);
  EXPECT_EQ(readFile(dir_ / "saves"), "a file where the save folder should be");
}

}  // namespace
}  // namespace tf
