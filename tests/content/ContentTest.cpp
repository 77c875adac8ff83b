/*
 * Writes a small content folder of JSON files, loads it through a real Runtime and checks either
 * the objects that come out or the text of the error. The fixture lays down a good scene and one
 * template before each test, and a test then adds or overwrites files before it loads. That works
 * because scenes and templates are read when they are asked for, not when the content is
 * installed. Sample is the component under all of it: its fields cover the kinds a file can set,
 * and its counters tell when it woke.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentFiles.h"
#include "platform/content/Install.h"
#include "platform/content/Template.h"
#include "platform/core/ContentError.h"
#include "platform/core/Describe.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "tests/support/SampleComponent.h"

namespace tf {
namespace {

using test::Sample;
using test::Mood;

struct ContentTest : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tf_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The runtime is a member and so exists before SetUp, but it knows no content until
  // installContent is called there.
  Runtime rt;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    // "Good" comes first and therefore has index 0. "Broken" is listed without a file, so the
    // tests that load it have to write one first.
    write("build.json", R"({"scenes": ["Good", "Broken"], "aliases": {"good": "Good"}})");
    write("templates/Pod.json", R"({"object": {"id": "pod", "name": "Pod",
      "components": [{"type": "Sample", "count": 1, "other": "@pod/Core"}],
      "children": [{"name": "Core", "position": [0, 1, 0]}]}})");
    // A refers to "@b" although B comes later in the file, so references can be resolved only
    // after all the objects exist. The third object is an instance of Pod with one field
    // overridden.
    write("scenes/Good.json", R"({"objects": [
      {"id": "a", "name": "A", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 0, 90],
       "components": [{"type": "Sample", "count": 7, "weight": 2.5, "on": true, "title": "hi",
         "offset": [1, 0, 0], "tint": "#ff000080", "mood": "Wild", "other": "@b", "peer": "@b",
         "list": ["@b", null, "/A/Kid"], "stats": {"speed": 9, "label": "fast"}, "spawn": "templates/Pod"}],
       "children": [{"name": "Kid", "active": false}]},
      {"id": "b", "name": "B", "components": [{"type": "Sample"}]},
      {"template": "templates/Pod", "name": "Pod 2", "position": [5, 0, 0], "overrides": {"Sample.count": 42}}
    ]})");
    rt.log().setEcho(false);
    // The string is the name that "type" uses in the JSON. A scene that names an unregistered type
    // fails to load.
    rt.types().add<Sample>("Sample");
    installContent(rt, dir.string());
    // The counter is static and outlives the runtime of the previous test, so it has to be set
    // back for the counts to start at zero.
    Sample::sLoads = 0;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next line can load it.
  void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST_F(ContentTest, SceneFileSetsEveryKindOfField) {
  ASSERT_TRUE(rt.loadSceneNow("good"));  // by alias
  Scene& s = *rt.scene();
  Object* a = s.find("/A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "Player");
  // The angle passes through a quaternion and back, hence the tolerance.
  EXPECT_NEAR(a->transform().eulerAngles().z, 90, 1e-3);
  auto* c = a->getComponent<Sample>();
  EXPECT_EQ(c->count, 7);
  EXPECT_FLOAT_EQ(c->weight, 2.5f);
  EXPECT_TRUE(c->on);
  EXPECT_EQ(c->title, "hi");
  EXPECT_EQ(c->offset, Vec3(1, 0, 0));
  // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(c->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(c->mood, Mood::Wild);
  // Both fields say "@b" in the file. The type of the field decides what that becomes: the object
  // itself for other, its Sample component for peer.
  EXPECT_EQ(c->other.get(), s.find("/B"));
  EXPECT_EQ(c->peer.get(), s.find("/B")->getComponent<Sample>());
  ASSERT_EQ(c->list.size(), 3u);
  // A null in a list stays as an empty entry. Dropping it would shift Kid from index 2 to index 1.
  EXPECT_FALSE(c->list[1]);
  EXPECT_EQ(c->list[2].get(), s.find("/A/Kid"));
  EXPECT_FALSE(s.find("/A/Kid")->activeSelf());
  EXPECT_EQ(c->stats.speed, 9);
  ASSERT_TRUE(c->spawn);
  Object* pod = s.find("/Pod 2");
  ASSERT_NE(pod, nullptr);
  EXPECT_EQ(pod->getComponent<Sample>()->count, 42);  // the override wins over the template's 1
  // The template writes this as "@pod/Core", and it has to resolve to the Core of this instance,
  // whose root has been renamed to "Pod 2".
  EXPECT_EQ(pod->getComponent<Sample>()->other.get(), s.find("/Pod 2/Core"));
  EXPECT_EQ(pod->transform().position(), Vec3(5, 0, 0));
  // Reflection writes fields back in the same form.
  EXPECT_EQ(c->classInfo()->field("mood")->write(c), "Wild");
  EXPECT_EQ(c->classInfo()->field("stats")->write(c), (Json{{"speed", 9}, {"label", "fast"}}));
}

TEST_F(ContentTest, TemplatesInstantiateDuringPlayAndWakeAtOnce) {
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  Sample* c = rt.scene()->find("/A")->getComponent<Sample>();
  // Loading the scene has already woken its own Samples, so only the difference counts. Pod holds
  // one Sample, which makes it 1, and no frame is run before the check.
  int before = Sample::sLoads;
  Object* copy = instantiate(*rt.scene(), *c->spawn, Vec3(0, 5, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Sample::sLoads, before + 1);
  // Core sits 1 above its root, so a root at height 5 puts it at 6. The quaternion takes w first,
  // which makes (1, 0, 0, 0) no rotation.
  EXPECT_EQ(copy->transform().find("Core")->position(), Vec3(0, 6, 0));
}

TEST_F(ContentTest, StaticsSurviveALoadWhileReferencesIntoTheOldSceneEmpty) {
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  ObjectRef kept = rt.scene()->find("/A");
  int loads = Sample::sLoads;
  ASSERT_GT(loads, 0);
  // Index 0 is "Good" again, so the same scene replaces itself. The request only takes effect
  // inside the next frame, which is why the reference is checked before and after it.
  rt.loadScene(0);  // at the end of the frame
  EXPECT_TRUE(kept);
  rt.frame(0.01f);
  EXPECT_FALSE(kept);
  // The counter goes on from its old value, and the second load wakes as many Samples as the
  // first.
  EXPECT_EQ(Sample::sLoads, loads * 2);
  EXPECT_EQ(rt.scene()->name(), "Good");
}

TEST_F(ContentTest, BrokenFilesNameTheFileThePlaceAndTheProblem) {
  struct Case {
    const char* what;
    const char* scene;
    // Only a part of the message is given. Places are written as a path into the JSON with indexes
    // from 0, so /objects/0/components/0/count is the count of the first component of the first
    // object.
    const char* expected;
  };
  const Case cases[] = {
      {"bad JSON", R"({"objects": [ {"name": "A",, } ]})", "line 1, column"},
      {"unknown component type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "/objects/0/components/0/type: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"components": [{"type": "Sample", "cuont": 1}]}]})",
       "/objects/0/components/0/cuont: unknown field \"cuont\" of Sample"},
      {"wrong field type", R"({"objects": [{"components": [{"type": "Sample", "count": "many"}]}]})",
       "/objects/0/components/0/count: expected an integer, got a string"},
      {"dangling reference", R"({"objects": [{"components": [{"type": "Sample", "other": "@ghost"}]}]})",
       "/objects/0/components/0/other: dangling reference: no object with id \"ghost\""},
      {"unknown template", R"({"objects": [{"template": "templates/Missing"}]})",
       "/objects/0/template: unknown template \"templates/Missing\""},
      {"wrong record field", R"({"objects": [{"components": [{"type": "Sample", "stats": {"sped": 1}}]}]})",
       "stats: unknown field \"sped\""},
      {"unknown enum value", R"({"objects": [{"components": [{"type": "Sample", "mood": "Sleepy"}]}]})",
       "unknown value \"Sleepy\"; expected one of Calm, Wild"},
      {"enum number out of range", R"({"objects": [{"components": [{"type": "Sample", "mood": 9}]}]})",
       "enumeration value 9 is out of range 0..1"},
      {"override of an object key that cannot be overridden",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Core/id": "x"}}]})",
       "/objects/0/overrides/Core/id: an override sets \"Type.field\" or an object's"},
      {"override of an object's key with the wrong type",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Core/position": "up"}}]})",
       "/objects/0/overrides/Core/position: expected"},
      {"override of an object the template lacks",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Shell/scale": [1, 1, 1]}}]})",
       "/objects/0/overrides/Shell/scale: the template has no object \"Shell\""},
      {"live state", R"({"objects": [{"components": [{"type": "Sample", "count": 1, "wakes": 3}]}]})",
       "/objects/0/components/0/wakes: field \"wakes\" of Sample is live state"},
      {"class-level member", R"({"objects": [{"components": [{"type": "Sample", "loads": 3}]}]})",
       "/objects/0/components/0/loads: field \"loads\" of Sample is live state"},
      {"live state in an override",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Sample.wakes": 2}}]})",
       "/objects/0/overrides/Sample.wakes: field \"wakes\" of Sample is live state"},
      {"switching a component with something else than a bool",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Sample.enabled": "off"}}]})",
       "/objects/0/overrides/Sample.enabled: expected true or false"},
      {"unknown field in an override",
       R"({"objects": [{"template": "templates/Pod", "overrides": {"Sample.cuont": 2}}]})",
       "/objects/0/overrides/Sample.cuont: unknown field \"cuont\" of Sample"},
  };
  // A running scene is needed first, to show that a failed load leaves it alone.
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  Object* a = rt.scene()->find("/A");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same file is overwritten for each case, so every load has to read it from disk again.
    write("scenes/Broken.json", c.scene);
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
    EXPECT_NE(error.find("scenes/Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // The scene that was running goes on.
    EXPECT_EQ(rt.scene()->name(), "Good");
    // The pointer is compared, not just the name: a scene torn down and built again from the same
    // file would have to fail here.
    EXPECT_EQ(rt.scene()->find("/A"), a);
  }
}

// An override switches one component of a template off, and another instance leaves it on.
TEST_F(ContentTest, AnOverrideCanSwitchAComponentOfATemplateOff) {
  // This replaces the fixture's scene before anything has loaded it.
  write("scenes/Good.json", R"({"objects": [
    {"template": "templates/Pod", "name": "Off", "overrides": {"Sample.enabled": false}},
    {"template": "templates/Pod", "name": "On"}
  ]})");
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  // Components start in a frame, not during the load. Without this one started() would say nothing
  // about the switch.
  rt.frame(1.f / 60);
  auto* off = rt.scene()->find("/Off")->getComponent<Sample>();
  auto* on = rt.scene()->find("/On")->getComponent<Sample>();
  EXPECT_FALSE(off->enabled());
  EXPECT_FALSE(off->started());
  EXPECT_TRUE(on->enabled());
  EXPECT_TRUE(on->started());
}

// A template built on another: its overrides change the base's fields and objects, and an
// instance of it overrides again; the last word wins and the base's own references hold.
TEST_F(ContentTest, ATemplateCanBeAnInstanceOfAnotherWithItsOwnOverrides) {
  // Three layers set the same fields in turn. The count goes from Pod's 1 to 5 here and stays
  // there, while the weight becomes 2 here and 3 in the first instance of the scene.
  write("templates/BigPod.json", R"({"object": {"template": "templates/Pod", "name": "BigPod",
    "overrides": {"Sample.count": 5, "Sample.weight": 2, "Core/position": [0, 2, 0], "Core/scale": [2, 2, 2],
                  "Core/rotation": [0, 0, 90]}}})");
  write("scenes/Good.json", R"({"objects": [
    {"template": "templates/BigPod", "position": [5, 0, 0], "overrides": {"Sample.weight": 3, "Core/position": [0, 3, 0]}},
    {"template": "templates/BigPod", "name": "Plain"}
  ]})");
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  Scene& s = *rt.scene();
  Object* big = s.find("/BigPod");
  Object* plain = s.find("/Plain");
  ASSERT_TRUE(big && plain);
  struct Case {
    Object* pod;
    int count;
    float weight;
    // This is a world position. The first instance stands at x = 5 and moves Core to height 3,
    // which gives (5, 3, 0). The second keeps the 2 from BigPod.
    Vec3 corePosition;
  } cases[] = {{big, 5, 3, Vec3(5, 3, 0)}, {plain, 5, 2, Vec3(0, 2, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pod->name());
    auto* sample = c.pod->getComponent<Sample>();
    EXPECT_EQ(sample->count, c.count);
    EXPECT_FLOAT_EQ(sample->weight, c.weight);
    // find gives a Transform or null, so the object is taken only after a check, and a missing
    // Core then fails the assertion below instead of crashing.
    Object* core = c.pod->transform().find("Core") ? &c.pod->transform().find("Core")->object() : nullptr;
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(sample->other.get(), core);  // the base's reference to its own child
    EXPECT_EQ(core->transform().position(), c.corePosition);
    EXPECT_EQ(core->transform().localScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(core->transform().localEulerAngles().z, 90, 1e-3);
  }
  // Built during play the same way.
  Object* copy = instantiate(s, *std::static_pointer_cast<Template>(rt.assets().load(typeid(Template), "templates/BigPod")),
                             Vec3(0, 10, 0), Quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "BigPod");
  // The height is 10 + 2: the copy takes Core's offset from BigPod itself, untouched by the
  // override of 3 that one instance in the scene has.
  EXPECT_EQ(copy->transform().find("Core")->position(), Vec3(0, 12, 0));
}

// Ping has a child made from Pong, and Pong is itself an instance of Ping, so building either
// would never end. The error names Pong, the file whose reference closes the circle, and not the
// scene that started it.
TEST_F(ContentTest, ATemplateThatContainsItselfIsAContentError) {
  write("templates/Ping.json", R"({"object": {"name": "Ping", "children": [{"template": "templates/Pong"}]}})");
  write("templates/Pong.json", R"({"object": {"template": "templates/Ping"}})");
  write("scenes/Broken.json", R"({"objects": [{"template": "templates/Ping"}]})");
  std::string error;
  EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
  EXPECT_NE(error.find("templates/Pong.json: /template: template \"templates/Ping\" contains itself"), std::string::npos)
      << error;
}

TEST_F(ContentTest, LiveStateInATemplateIsTheTemplatesError) {
  write("templates/Worn.json", R"({"object": {"name": "Worn", "components": [{"type": "Sample", "wakes": 5}]}})");
  write("scenes/Broken.json", R"({"objects": [{"template": "templates/Worn"}]})");
  std::string error;
  EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
  // The place is counted from the template's own root object, with no /objects/0 in front, so the
  // message leads to the file that has to be changed.
  EXPECT_NE(error.find("templates/Worn.json: /components/0/wakes: field \"wakes\" of Sample is live state"),
            std::string::npos)
      << error;
}

// Live state is barred from content files but stays open to code that goes through FieldInfo.
// After the load wakes is 1, since the component has woken once, and a read then sets it directly.
TEST_F(ContentTest, LiveStateIsReadAndWrittenThroughReflection) {
  ASSERT_TRUE(rt.loadSceneNow("Good"));
  auto* c = rt.scene()->find("/A")->getComponent<Sample>();
  const FieldInfo* wakes = c->classInfo()->field("wakes");
  ASSERT_NE(wakes, nullptr);
  EXPECT_TRUE(wakes->isState);
  EXPECT_FALSE(c->classInfo()->field("count")->isState);
  EXPECT_EQ(wakes->write(c), 1);
  // A plain number holds no reference to an object or an asset, so a reader that resolves nothing
  // is enough.
  NullFieldReader none;
  wakes->read(c, Json(4), none);
  EXPECT_EQ(c->wakes, 4);
}

TEST_F(ContentTest, ContentPathsCannotLeaveTheContentFolder) {
  // The third path starts inside the folder but climbs two levels after going down one, so
  // checking only how a path begins would let it through.
  for (const char* p : {"../secret.json", "/etc/passwd", "scenes/../../x", "C:/x"}) EXPECT_FALSE(isSafeContentPath(p)) << p;
  EXPECT_TRUE(isSafeContentPath("scenes/Level0.json"));
  std::string error;
  // The reader has to apply the rule itself and give a reason, so a caller that never asks
  // isSafeContentPath is refused too.
  EXPECT_FALSE(readContentFile(rt, "../build.json", &error));
  EXPECT_NE(error.find("not inside the content folder"), std::string::npos);
}

}  // namespace
}  // namespace tf
