// Controller and clip files: what they hold, and the errors a broken one gives.
#include "tests/anim/AnimFixture.h"
#include "platform/core/ContentError.h"
#include "platform/core/Json.h"

namespace tf {
namespace {

TEST_F(AnimFixture, ControllerFileHoldsParametersLayersStatesAndTransitions) {
  auto c = rt.assets().load<AnimatorController>("animators/CameraSpeed.json");
  // The sizes are asserted before anything is indexed, so a file with fewer entries ends the test
  // instead of reading past the end of a vector.
  ASSERT_EQ(c->parameters.size(), 2u);
  EXPECT_EQ(c->parameters[0].name, "speedIncrease");
  EXPECT_EQ(c->parameters[0].type, ParameterType::Bool);
  ASSERT_EQ(c->layers.size(), 1u);
  const LayerDef& base = c->layers[0];
  // The default state is kept as an index into the layer's states, not as a name.
  EXPECT_EQ(base.states[base.defaultState].name, "Normal");
  ASSERT_EQ(base.transitions.size(), 3u);
  // Transitions refer to their states by index as well, and -1, which no state can have, stands
  // for "Any". Index 0 must hold it because "Any" transitions have to come before those of a
  // single state.
  EXPECT_EQ(base.transitions[0].from, -1) << "\"Any\" transitions are looked at first";
  EXPECT_EQ(base.transitions[1].duration, 0.5f);
}

TEST_F(AnimFixture, ControllersShareTheClipsTheyName) {
  auto coin = rt.assets().load<AnimatorController>("animators/Coin.json");
  auto clip = rt.assets().load<AnimationClip>("animators/CoinSpin.clip.json");
  // Two shared pointers are equal only if they point to the same object. This checks that the
  // controller holds the very clip the asset store hands out, not a second copy with equal
  // contents.
  EXPECT_EQ(coin->layers[0].states[0].clip, clip.shared());
  EXPECT_TRUE(coin->layers[0].states[0].loop) << "a state loops as its clip does unless it says otherwise";
  EXPECT_FALSE(coin->layers[0].states[1].loop);
}

TEST_F(AnimFixture, BrokenControllerNamesThePlaceAndTheFault) {
  struct Case {
    const char* json;
    const char* place;
    const char* fault;
  };
  // Each place is a path into the JSON with indexes from 0, so "/parameters/1/name" blames the
  // second of two equal names. A row should hold one fault only: the transition to "Z" carries an
  // exitTime so that the rule about conditions cannot fail first. The last row shows that the
  // first key sets how many numbers the later ones need: a single number first, then [1, 2], is
  // refused at key 1.
  const Case cases[] = {
      {R"({"layers": []})", "/layers", "at least one layer"},
      {R"({"parameters": [{"name": "x", "type": "boolean"}], "layers": [{"states": [{"name": "A"}]}]})",
       "/parameters/0/type", "expected one of bool, int, float, trigger"},
      {R"({"parameters": [{"name": "x", "type": "int"}, {"name": "x", "type": "int"}], "layers": [{"states": [{"name": "A"}]}]})",
       "/parameters/1/name", "a second parameter"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "/layers/0/states/1/name", "a second state"},
      {R"({"layers": [{"weight": 2, "states": [{"name": "A"}]}]})", "/layers/0/weight", "from 0 to 1"},
      {R"({"layers": [{"defaultState": "C", "states": [{"name": "A"}]}]})", "/layers/0/defaultState", "no state \"C\""},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z", "exitTime": 1}]}]})",
       "/layers/0/transitions/0/to", "no state \"Z\""},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
       "/layers/0/transitions/0", "needs conditions, an exitTime or both"},
      {R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go", "equals": true}]}]}]})",
       "/layers/0/transitions/0/conditions/0/parameter", "no parameter \"go\""},
      {R"({"parameters": [{"name": "t", "type": "trigger"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "t", "equals": true}]}]}]})",
       "/layers/0/transitions/0/conditions/0/equals", "takes no comparison"},
      {R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "f", "equals": 1}]}]}]})",
       "/layers/0/transitions/0/conditions/0/equals", "compare it with greater or less"},
      {R"({"parameters": [{"name": "b", "type": "bool"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "b"}]}]}]})",
       "/layers/0/transitions/0/conditions/0", "expected one of equals"},
      {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}}]}]})",
       "/layers/0/states/0/clip/curves/0/property", "unknown property \"colour\""},
      {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 2]}]}]}}]}]})",
       "/layers/0/states/0/clip/curves/0/keys/0/value", "expected [x, y, z]"},
      {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"property": "scale", "keys": [{"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}}]}]})",
       "/layers/0/states/0/clip/curves/0/keys/1/time", "increasing time"},
      {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"component": "Camera", "property": "fieldOfView", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": [1, 2]}]}]}}]}]})",
       "/layers/0/states/0/clip/curves/0/keys/1/value", "expected 1 numbers like the first key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      // The file name is used only to label errors; the JSON comes from the row. The clip lookup
      // stays empty because the clips in these rows are written inline.
      parseController(Json::parse(c.json), "animators/Broken.json", {});
      // Reached only when nothing was thrown. An exception of another type is not caught here, and
      // the test framework reports it as a failure.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "animators/Broken.json");
      EXPECT_EQ(e.jsonPath(), c.place);
      // Just a part of the message is matched, so its wording can change around that part. The
      // place and the file are compared in full.
      EXPECT_NE(e.problem().find(c.fault), std::string::npos) << e.problem();
    }
  }
}

TEST_F(AnimFixture, MissingOrMangledFilesAreContentErrors) {
  struct Case {
    const char* path;
    const char* fault;
  };
  // Three different faults: a file that does not exist, a path that climbs out of the content
  // folder, and a real JSON file that is not a controller. The last one can be opened and parsed,
  // and fails only at the missing "layers".
  for (Case c : {Case{"animators/NoSuch.json", "cannot open"}, Case{"../build.json", "not inside the content folder"},
                 Case{"build.json", "/layers: missing"}}) {
    SCOPED_TRACE(c.path);
    try {
      loadController(rt, c.path);
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      // Here the full text of the exception is searched, because "/layers: missing" joins the
      // place and the problem, which the exception otherwise gives separately.
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

TEST_F(AnimFixture, StateNamingAMissingClipFileSaysWhich) {
  try {
    // The lookup passed in really loads from the asset store, so the failure starts there, in the
    // load of another file.
    parseController(Json::parse(R"({"layers": [{"states": [{"name": "A", "clip": "animators/Lost.clip.json"}]}]})"),
                    "animators/Broken.json",
                    [&](const std::string& p) { return rt.assets().load<AnimationClip>(p).shared(); });
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // The error must be placed where the controller names the clip, since that is the line an
    // author has to correct. The path of the lost file is then found in the problem text.
    EXPECT_EQ(e.jsonPath(), "/layers/0/states/0/clip");
    EXPECT_NE(e.problem().find("animators/Lost.clip.json"), std::string::npos) << e.problem();
  }
}

}  // namespace
}  // namespace tf
