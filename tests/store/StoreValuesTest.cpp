/*
 * Checks that values come back from a store with the type and the exact contents they were written
 * with. The tests write through the typed setters and read back through the getters or dump,
 * either from the same store or after closing and reopening it, which forces the values through
 * the file. Tables of cases hold expected results, including the fallbacks for a missing key or
 * another type. A block scope around the first store closes it before the second one opens the
 * same file.
 */
#include <bit>
#include <cstdint>
#include <limits>

#include "tests/store/StoreFixture.h"

#include "platform/core/Json.h"

namespace tf {
namespace {

using StoreValuesTest = StoreFixture;

TEST_F(StoreValuesTest, EachKeyReadsAsTheTypeItWasLastWrittenWith) {
  auto store = open();
  store->setInt("Coins", 150);
  store->setFloat("MasterVolume", 0.75f);
  store->setString("PlayerName", "Ada");
  store->setInt("Retyped", 3);
  store->setString("Retyped", "three");
  store->setInt("Zero", 0);

  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
    bool present;
  };
  // A getter of another type gives its own empty value instead of converting, while hasKey looks
  // at the key alone. The Zero row shows the difference: its int reads 0 just like a missing key,
  // but it is present.
  const Case cases[] = {
      {"Coins", 150, 0.0f, "", true},
      {"MasterVolume", 0, 0.75f, "", true},
      {"PlayerName", 0, 0.0f, "Ada", true},
      {"Retyped", 0, 0.0f, "three", true},
      {"Zero", 0, 0.0f, "", true},
      {"coins", 0, 0.0f, "", false},  // keys are case-sensitive
      {"Missing", 0, 0.0f, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->getInt(c.key), c.asInt);
    EXPECT_EQ(store->getFloat(c.key), c.asFloat);
    EXPECT_EQ(store->getString(c.key), c.asString);
    EXPECT_EQ(store->hasKey(c.key), c.present);
  }
}

TEST_F(StoreValuesTest, ExplicitIntDefaultStandsInOnlyForMissingOrOtherTypes) {
  auto store = open();
  store->setInt("ConsentValue", 1);
  store->setInt("Stored0", 0);
  store->setString("Name", "1");
  store->setFloat("Volume", 1.0f);

  // The stored 0 must win over the default -7, and the string 1 and the float 1.0 are not
  // converted, so both give -7.
  const std::pair<const char*, int> cases[] = {
      {"ConsentValue", 1}, {"Stored0", 0}, {"Name", -7}, {"Volume", -7}, {"Missing", -7}};
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(store->getInt(key, -7), expected) << key;
  }
}

TEST_F(StoreValuesTest, ValuesSurviveReopeningBitForBit) {
  const int ints[] = {std::numeric_limits<int>::min(), -1, 0, 42, std::numeric_limits<int>::max()};
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(),
                          std::bit_cast<float>(0x7fc12345u)};  // NaN with a payload
  {
    auto store = open();
    for (size_t i = 0; i < std::size(ints); ++i) store->setInt("Int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
      store->setFloat("Float" + std::to_string(i), floats[i]);
    store->setString("PlayerName", "Ada");
  }
  ASSERT_TRUE(std::filesystem::exists(file()));  // its folder was made on the way

  auto store = open();
  for (size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(store->getInt("Int" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    // Comparing as floats would miss a lost sign, since -0.0 equals 0.0, and would fail for NaN,
    // which never equals itself; the raw 32 bits settle both.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloat("Float" + std::to_string(i))),
              std::bit_cast<uint32_t>(floats[i]))
        << "Float" << i;
  }
  EXPECT_EQ(store->getString("PlayerName"), "Ada");
  EXPECT_TRUE(logs_.empty());
}

TEST_F(StoreValuesTest, HostileKeysAndUnusualTextAreStoredAsGiven) {
  // The explicit lengths keep the bytes after the nul: three letters, the nul and six letters make
  // 10.
  const std::pair<std::string, std::string> cases[] = {
      {"a'); DROP TABLE kv; --", "x'); DELETE FROM kv; --"},
      {"PlayerName", "Ра́йдер 🏍️ ライダー"},
      {"e\xCC\x81", "e plus combining acute"},  // not the same key as the precomposed one
      {"\xC3\xA9", "precomposed e acute"},
      {"", "the empty key"},
      {"EmptyValue", ""},
      {std::string("nul\0inside", 10), std::string("a\0b", 3)},
  };
  {
    auto store = open();
    for (const auto& [key, value] : cases) store->setString(key, value);
  }
  auto store = open();
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(store->getString(key), value) << key;
  }
  // EmptyValue would read as empty even if it had been lost, so the count of 7 entries is what
  // shows that each key was stored and none merged.
  EXPECT_EQ(store->dump().size(), std::size(cases));
}

TEST_F(StoreValuesTest, DumpGivesTheWholeStoreAsTypedJson) {
  auto store = open();
  EXPECT_EQ(store->dump(), nlohmann::json::object());

  store->setInt("Coins", 150);
  store->setFloat("MasterVolume", 0.25f);
  store->setFloat("Tilt", 0.1f);
  store->setString("PlayerName", "Ada");
  store->setInt("Levels", 2);
  store->setString("Levels", "two");

  const nlohmann::json dump = store->dump();
  EXPECT_EQ(dump, nlohmann::json::parse(
                      R"({"Coins": 150, "MasterVolume": 0.25, "Tilt": 0.1,
                          "PlayerName": "Ada", "Levels": "two"})"));
  // JSON comparison treats 150 and 150.0 as equal, so the number kinds need their own checks.
  EXPECT_TRUE(dump["Coins"].is_number_integer());
  EXPECT_TRUE(dump["MasterVolume"].is_number_float());
  // Widening 0.1f to double gives about 0.10000000149; the dump must hold the short 0.1 that still
  // reads back as the same float.
  EXPECT_EQ(dump["Tilt"].dump(), "0.1");
  EXPECT_EQ(dump["Tilt"].get<float>(), 0.1f);
}

}  // namespace
}  // namespace tf
