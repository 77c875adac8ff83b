// Script files are input like any other: each wrong one is refused when it is read, naming
// the step's index and what is wrong with it (the game then exits 2, see AppScriptTest).
#include <gtest/gtest.h>

#include "platform/app/Script.h"
#include "platform/core/Json.h"

namespace tf {
namespace {

// Each case is well-formed JSON with a good step followed by a wrong one. parseScript must throw a
// std::runtime_error whose text holds both the place and the reason.
TEST(ScriptFileTest, AWrongStepIsRefusedWithItsIndexAndWhatIsWrong) {
  struct Case {
    const char* name;
    const char* step;  // placed second, after a good one
    // Looked for as a piece of the message, so the wording around it may change without breaking
    // the case.
    const char* says;
  } cases[] = {
      {"a call without an operation", R"({"at": 1, "call": "/Ticker"})", "a call step's \"operation\" needs a text"},
      {"a number where a type name belongs", R"({"at": 1, "expect": {"field": {"type": 7, "field": "ticks", "equals": 1}}})",
       "\"field\" \"type\" needs a text"},
      {"a text where a bound belongs", R"({"at": 1, "expect": {"field": {"type": "Ticker", "field": "ticks", "min": "ten"}}})",
       "\"field\" \"min\" needs a number, got \"ten\""},
      {"a stored value bound by a text", R"({"at": 1, "expect": {"store": {"Coins": {"max": "lots"}}}})",
       "store \"Coins\" \"max\" needs a number"},
      {"a stored value that is a list", R"({"at": 1, "expect": {"store": {"Coins": [1, 2]}}})",
       "store \"Coins\" needs a number, a text or"},
      {"a position bound of two numbers",
       R"({"at": 1, "expect": {"position": {"path": "/Ticker", "min": [0, 0], "max": [1, 1, 1]}}})",
       "\"position\" needs \"min\" as [x, y, z]"},
      {"a position bound holding a text",
       R"({"at": 1, "expect": {"position": {"path": "/Ticker", "min": [0, 0, 0], "max": [1, "up", 1]}}})",
       "\"position\" \"max\" needs a number"},
      {"an active flag that is not true or false", R"({"at": 1, "expect": {"active": {"/Ticker": "yes"}}})",
       "\"active\" \"/Ticker\" needs true or false"},
      {"equals together with a bound", R"({"at": 1, "expect": {"field": {"type": "T", "field": "f", "equals": 1, "max": 2}}})",
       "takes either \"equals\" or \"min\"/\"max\""},
      {"a misspelt timeout", R"({"at": 1, "waitLog": "x", "timout": 5})", "unknown key \"timout\""},
      {"a timeout without a wait", R"({"at": 1, "press": "Up", "timeout": 5})", "\"timeout\" belongs to a waitLog step"},
      {"a tilt past any sensor", R"({"at": 1, "tilt": 1e300})", "\"tilt\" needs a number from"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to failures in this pass; "accepted" alone would not tell which script
    // got through.
    SCOPED_TRACE(c.name);
    // The good step in front gives the wrong one index 1, as steps count from 0. A parser that
    // reported index 0 for every fault would fail here.
    const std::string text = std::string(R"([{"at": 0.5, "press": "Up"}, )") + c.step + "]";
    try {
      parseScript(text, "s.json");
      // Reached only when parseScript returns. The failure is recorded and the loop goes on to the
      // next case.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("s.json: step 1: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

TEST(ScriptFileTest, ANumberPastADoubleIsBadJsonOfTheFile) {
  try {
    // 1e400 is well-formed JSON but past the largest double, about 1.8e308. It is refused while
    // the text is parsed, before there are steps to count, so the message expected below names the
    // file and no step index.
    parseScript(R"([{"at": 1e400, "press": "Up"}])", "s.json");
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("s.json: bad JSON: "), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("number overflow parsing '1e400'"), std::string::npos) << e.what();
  }
}

TEST(ScriptFileTest, EveryKindOfStepIsReadIntoItsOwnRecord) {
  // One script covers the six kinds of action. The std::get calls below double as type checks: a
  // step read into another alternative makes them throw, which fails the test.
  const Script s = parseScript(R"([
    {"at": 0.5, "press": "Up"}, {"at": 1, "release": "Up"}, {"tilt": -0.25},
    {"at": 2, "click": "/Canvas/Go"}, {"at": 2, "call": "/GM", "operation": "Next", "argument": [1, "a"]},
    {"at": 3, "waitLog": "done", "timeout": 4},
    {"at": 9, "expect": {"store": {"Coins": {"min": 10}, "Name": "Ada"}, "log": "hi",
      "active": {"/A": false}, "field": {"type": "T", "field": "f", "equals": "/B"},
      "position": {"path": "/P", "min": [0, -1, -2], "max": [3, 4, 5]}}}
  ])", "all.json");
  // An ASSERT, because the steps are indexed below and a shorter list would be read past its end.
  ASSERT_EQ(s.steps.size(), 7u);
  EXPECT_EQ(std::get<script::Key>(s.steps[0].action).name, "Up");
  EXPECT_TRUE(std::get<script::Key>(s.steps[0].action).down);
  EXPECT_FALSE(std::get<script::Key>(s.steps[1].action).down);
  EXPECT_EQ(s.steps[2].at, 1);  // a step without "at" comes with the previous one
  EXPECT_FLOAT_EQ(std::get<script::Tilt>(s.steps[2].action).x, -0.25f);
  EXPECT_EQ(std::get<script::Click>(s.steps[3].action).path, "/Canvas/Go");
  const auto& call = std::get<script::Call>(s.steps[4].action);
  EXPECT_EQ(call.operation, "Next");
  // The argument is optional, so it is checked before it is dereferenced. It stays JSON, which
  // lets a list of mixed types such as [1, "a"] arrive whole.
  ASSERT_TRUE(call.argument);
  EXPECT_EQ(*call.argument, nlohmann::json::parse(R"([1, "a"])"));
  EXPECT_EQ(std::get<script::WaitLog>(s.steps[5].action).timeout, 4);
  const auto& e = std::get<script::Expect>(s.steps[6].action);
  ASSERT_EQ(e.store.size(), 2u);
  // "Coins" before "Name" is both the written and the alphabetical order, so this does not settle
  // which of the two the parser keeps.
  EXPECT_EQ(e.store[0].key, "Coins");
  EXPECT_EQ(e.store[0].range.min, 10);
  // A bare value is short for equals: "Name": "Ada" fills range.equals, while the object given for
  // "Coins" fills range.min.
  ASSERT_TRUE(e.store[1].range.equals);
  EXPECT_EQ(*e.store[1].range.equals, nlohmann::json("Ada"));
  EXPECT_EQ(e.log, "hi");
  ASSERT_EQ(e.active.size(), 1u);
  EXPECT_FALSE(e.active[0].shown);
  ASSERT_TRUE(e.field->range.equals);
  EXPECT_EQ(*e.field->range.equals, nlohmann::json("/B"));
  // The outer parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(e.position->min, (std::array<double, 3>{0, -1, -2}));
  EXPECT_EQ(e.position->max, (std::array<double, 3>{3, 4, 5}));
}

}  // namespace
}  // namespace tf
