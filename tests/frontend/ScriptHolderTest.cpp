// The preview stand: the animation count of each character and the character switch.
#include "platform/core/Json.h"
#include "frontend/ScriptHolder.h"
#include "tests/frontend/MenuFixture.h"

namespace tf {
namespace {

// A stand with two characters is built in a new scene, and the tests step it with Next, Previous
// and NextCharacter. What the stand sends is read back from the animator's "Current" parameter,
// while its own counters are read directly, because the two differ at the ends of the range.
struct ScriptHolderTest : MenuFixture {
  ScriptHolder* stand = nullptr;
  std::vector<Object*> characters;

  void SetUp() override {
    MenuFixture::SetUp();
    // One state is enough, since the tests read the parameter and never the pose.
    static const Json kPoses = Json::parse(R"({"parameters": [{"name": "Current", "type": "int"}],
        "layers": [{"name": "Base", "states": [{"name": "Pose", "clip": {"curves": [
        {"property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}}]}]})");
    Asset<AnimatorController> poses(parseController(kPoses, "tests/Poses.json", {}), "tests/Poses.json");
    scene = &rt.newScene("Stand");
    scene->beginBatch();
    stand = add<ScriptHolder>("Stand");
    for (const char* name : {"First", "Second"}) {
      Object& c = object(name);
      c.addComponent<Animator>()->controller = poses;
      // The list is still empty only for the first character, so First starts active and Second
      // inactive.
      c.setActive(characters.empty());
      characters.push_back(&c);
      stand->Players.push_back(&c);
    }
    scene->endBatch();
    frames(1);
  }
  int current() { return stand->Anim->getInteger("Current"); }
};

TEST_F(ScriptHolderTest, TheCountRestartsAfterEachCharactersLastAnimation) {
  struct Case {
    int character, last;
  } cases[] = {{0, 19}, {1, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    // The first case has just left the count at 1, so the second case also needs the switch to set
    // it back to 0; otherwise its first Next would send 2.
    if (stand->PlayerCount != c.character) stand->NextCharacter();
    for (int n = 1; n < c.last; ++n) {
      stand->Next();
      EXPECT_EQ(current(), n);
    }
    stand->Next();
    EXPECT_EQ(current(), c.last) << "the animator receives the last number once";
    EXPECT_EQ(stand->AnimationCount, 0);
    stand->Next();
    EXPECT_EQ(current(), 1);
  }
}

// From 0 the animator gets -1 while the count stays at 0, so two Next calls reach 2 and one
// Previous gives 1.
TEST_F(ScriptHolderTest, PreviousStopsAtZeroAfterSendingMinusOne) {
  stand->Previous();
  EXPECT_EQ(current(), -1);
  EXPECT_EQ(stand->AnimationCount, 0);
  stand->Next();
  stand->Next();
  stand->Previous();
  EXPECT_EQ(current(), 1);
}

TEST_F(ScriptHolderTest, NextCharacterShowsTheOtherOneAndTakesItsAnimator) {
  stand->Next();
  stand->NextCharacter();
  EXPECT_FALSE(characters[0]->activeSelf());
  EXPECT_TRUE(characters[1]->activeSelf());
  EXPECT_EQ(stand->Anim.get(), characters[1]->getComponent<Animator>());
  EXPECT_EQ(stand->AnimationCount, 0);
  // With two characters the second switch wraps round to index 0.
  stand->NextCharacter();
  EXPECT_EQ(stand->PlayerCount, 0);
  EXPECT_TRUE(characters[0]->activeSelf());
  EXPECT_FALSE(characters[1]->activeSelf());
}

}  // namespace
}  // namespace tf
