// Content written to break the loader: templates that contain themselves, nesting tens of
// thousands deep, numbers no double or field holds. Each is a content error naming the file,
// the place and the problem, and the scene that was running goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/Install.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Gives the number tests an int, a float and a vector of floats to overflow. The names in describe
// are the JSON keys, so renaming one changes the paths the errors are expected to give.
class Counter : public Component {
 public:
  int count = 0;
  float weight = 0;
  Vec3 offset{0};
  static void describe(ClassBuilder<Counter>& c) {
    c.field("count", &Counter::count).field("weight", &Counter::weight).field("offset", &Counter::offset);
  }
};

struct HostileContentTest : ::testing::Test {
  // Named after the running test, so that two tests run side by side don't delete each other's
  // files.
  fs::path dir = fs::temp_directory_path() /
                 (std::string("tf_hostile_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  Runtime rt;
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    // Broken is listed before its file exists; each test writes scenes/Broken.json itself before
    // loading it.
    write("build.json", R"({"scenes": ["Calm", "Broken"]})");
    write("scenes/Calm.json", R"({"objects": [{"name": "Calm"}]})");
    rt.log().setEcho(false);
    rt.types().add<Counter>("Counter");
    installContent(rt, dir.string());
    ASSERT_TRUE(rt.loadSceneNow("Calm"));
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the file is complete before a load
  // reads it. An existing file is replaced, which lets the loops reuse scenes/Broken.json.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

  // Loads the broken scene; returns the error, having checked that the calm scene goes on.
  std::string brokenSceneError() {
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
    EXPECT_EQ(rt.scene()->name(), "Calm");
    EXPECT_NE(rt.scene()->find("/Calm"), nullptr);
    return error;
  }
};

// Objects nested `depth` levels deep, the innermost carrying `inner`.
std::string nested(int depth, const std::string& inner = R"({"name": "Core"})") {
  // Yields depth + 1 levels, as inner sits inside the last wrapper: nested(2) is L > L > Core, and
  // nested(0) is inner alone.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "L", "children": [)";
  text += inner;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST_F(HostileContentTest, TemplatesThatInstantiateThemselvesAreRefused) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> templates;
    const char* chain;
  } cases[] = {
      {"a template inside itself",
       {{"templates/Loop.json", R"({"object": {"name": "Loop", "children": [{"template": "templates/Loop"}]}})"}},
       "templates/Loop.json -> templates/Loop.json"},
      {"two inside each other",
       {{"templates/A.json", R"({"object": {"name": "A", "children": [{"template": "templates/B"}]}})"},
        {"templates/B.json", R"({"object": {"name": "B", "children": [{"template": "templates/A"}]}})"}},
       "templates/A.json -> templates/B.json -> templates/A.json"},
      {"a template whose root is itself", {{"templates/Root.json", R"({"object": {"template": "templates/Root"}})"}},
       "templates/Root.json -> templates/Root.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [file, text] : c.templates) write(file, text);
    // Drops the five characters of ".json", as references leave the extension out:
    // templates/Loop.json becomes templates/Loop.
    const std::string first = c.templates.front().first.substr(0, c.templates.front().first.size() - 5);
    write("scenes/Broken.json", R"({"objects": [{"template": ")" + first + R"("}]})");
    const std::string error = brokenSceneError();
    EXPECT_NE(error.find("contains itself"), std::string::npos) << error;
    EXPECT_NE(error.find(c.chain), std::string::npos) << error;
    EXPECT_NE(error.find("/template"), std::string::npos) << error;

    // Made during play, the copy is refused as a whole and the log says why.
    auto tmpl = rt.assets().load<Template>(first);
    // tmpl is dereferenced, so loading the template must succeed even though it contains itself.
    // The refusal comes when objects are built from it, as a null result.
    EXPECT_EQ(instantiate(*rt.scene(), *tmpl), nullptr);
    EXPECT_TRUE(rt.log().contains("contains itself"));
  }
}

TEST_F(HostileContentTest, NestingPastTheLimitIsRefusedWhateverItsDepth) {
  constexpr int kLimit = ObjectBuilder::kMaxDepth;
  struct Case {
    int depth;
    // nested adds the Core object, so kLimit - 1 wrappers make exactly kLimit levels and load,
    // while kLimit wrappers make one level too many.
    bool loads;
  } cases[] = {{kLimit - 1, true}, {kLimit, false}, {50000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    write("scenes/Broken.json", R"({"objects": [)" + nested(c.depth) + "]}");
    std::string error;
    EXPECT_EQ(rt.loadSceneNow("Broken", &error), c.loads) << error;
    if (!c.loads) {
      EXPECT_NE(error.find("scenes/Broken.json"), std::string::npos) << error.substr(0, 300);
      EXPECT_NE(error.find("objects nest deeper than " + std::to_string(kLimit)), std::string::npos)
          << error.substr(0, 300);
      EXPECT_EQ(rt.scene()->name(), "Calm");
    }
    // After the case that loads, Broken is the running scene. Going back to Calm lets the next
    // case check that a refusal leaves Calm in place.
    ASSERT_TRUE(rt.loadSceneNow("Calm"));
  }
}

TEST_F(HostileContentTest, NestingCountsAcrossTemplateInstances) {
  // Half the limit in the template, half in the scene around its instance.
  constexpr int kHalf = ObjectBuilder::kMaxDepth / 2;
  // The template is kHalf + 1 levels deep and its root takes the instance's place under kHalf
  // wrappers. With an even limit that is one level too many, though neither file passes the limit
  // alone: a limit of 100 would give 50 + 51 = 101.
  write("templates/Deep.json", R"({"object": )" + nested(kHalf) + "}");
  write("scenes/Broken.json", R"({"objects": [)" + nested(kHalf, R"({"template": "templates/Deep"})") + "]}");
  const std::string error = brokenSceneError();
  EXPECT_NE(error.find("templates/Deep.json"), std::string::npos) << error;
  EXPECT_NE(error.find("objects nest deeper than"), std::string::npos) << error;
}

TEST_F(HostileContentTest, InstancesMultiplyingWithoutEndAreRefused) {
  // Ten of the one below it, six levels down: a million objects from a few lines.
  write("templates/T0.json", R"({"object": {"name": "Leaf"}})");
  // T1 holds ten T0, T2 ten T1 and so on, so T6 stands for 1,000,000 leaves plus 111,111 objects
  // named N. It nests only seven levels and has no loop, so the count limit is what must stop it.
  for (int level = 1; level <= 6; ++level) {
    std::string kids;
    for (int i = 0; i < 10; ++i) kids += std::string(i ? ", " : "") + R"({"template": "templates/T)" + std::to_string(level - 1) + R"("})";
    write("templates/T" + std::to_string(level) + ".json", R"({"object": {"name": "N", "children": [)" + kids + "]}}");
  }
  write("scenes/Broken.json", R"({"objects": [{"template": "templates/T6"}]})");
  const std::string error = brokenSceneError();
  EXPECT_NE(error.find("more than " + std::to_string(ObjectBuilder::kMaxObjects) + " objects"), std::string::npos)
      << error;
}

TEST_F(HostileContentTest, NumbersNoDoubleOrFieldHoldsAreContentErrors) {
  struct Case {
    const char* name;
    const char* scene;
    // 1e400 fails in the JSON parser, so its error gives a line and column; column 44 is where
    // that number starts. The others fit a double and fail at the field, so their errors give its
    // path. 4294967296 is 2^32, whose low 32 bits are all zero, hence the wrap to 0.
    const char* says;
  } cases[] = {
      {"past a double", R"({"objects": [{"name": "A", "position": [0, 1e400, 0]}]})", "line 1, column 44: bad JSON: number overflow"},
      {"past an int", R"({"objects": [{"components": [{"type": "Counter", "count": 1e30}]}]})",
       "/objects/0/components/0/count: the number 1e+30 is out of range"},
      {"an int that would wrap to 0", R"({"objects": [{"components": [{"type": "Counter", "count": 4294967296}]}]})",
       "/objects/0/components/0/count: the number 4294967296 is out of range"},
      {"past a float", R"({"objects": [{"components": [{"type": "Counter", "weight": -1e300}]}]})",
       "/objects/0/components/0/weight: the number -1e+300 is out of range of a 32-bit float"},
      {"past a float in a vector", R"({"objects": [{"components": [{"type": "Counter", "offset": [0, 1e39, 0]}]}]})",
       "/objects/0/components/0/offset: the number 1e+39 is out of range of a 32-bit float"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("scenes/Broken.json", c.scene);
    const std::string error = brokenSceneError();
    EXPECT_NE(error.find("scenes/Broken.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // The edges themselves are numbers like any other.
  write("scenes/Broken.json", R"({"objects": [{"name": "Edge", "components": [{"type": "Counter",
      "count": -2147483648, "weight": 3.4e38}]}]})");
  // The count is the lowest 32-bit int, and 3.4e38 lies just under the largest float, about
  // 3.4028e38. ASSERT ends the test on failure, as the next line dereferences an object that would
  // not be there.
  ASSERT_TRUE(rt.loadSceneNow("Broken"));
  EXPECT_EQ(rt.scene()->find("/Edge")->getComponent<Counter>()->count, -2147483648);
}

}  // namespace
}  // namespace tf
