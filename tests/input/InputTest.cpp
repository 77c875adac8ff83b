// Key states as game code reads them during a frame, from every source.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/app/SdlEvents.h"
#include "platform/core/Runtime.h"
#include "platform/input/Accelerometer.h"
#include "platform/input/Input.h"
#include "platform/input/Install.h"
#include "platform/input/Keyboard.h"

namespace tf {
namespace {

// Notes, during its update, what a component sees of one key.
class KeyProbe : public Component {
 public:
  // Tests may change this between frames to watch another key.
  Key key = Key::Up;
  bool held = false, pressed = false, released = false;
  static void describe(ClassBuilder<KeyProbe>&) {}

 protected:
  // The three states are copied during the update, as game code would read them, and the copies
  // stay until the next update so that frame() can use them once the runtime is done.
  void update() override {
    Input& in = *runtime().service<Input>();
    held = in.held(key);
    pressed = in.pressedThisFrame(key);
    released = in.releasedThisFrame(key);
  }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    rt.log().setEcho(false);
    // The order matters: the event hub must exist before the input is installed on its listeners,
    // and KeyProbe must be a registered type before the component is added.
    SdlEvents& events = rt.provide(std::make_unique<SdlEvents>());
    installInput(rt, events.listen());
    rt.types().add<KeyProbe>("KeyProbe");
    probe = rt.newScene().createObject("Bike").addComponent<KeyProbe>();
  }
  Input& input() { return *rt.service<Input>(); }
  // What the probe saw in the next frame: "held", "pressed", "released" as they were true.
  std::string frame() {
    rt.frame(1 / 60.f);
    std::string s;
    // The words come in a fixed order, so a key pressed and released within one frame reads
    // "pressed released".
    for (auto [on, name] : {std::pair{probe->held, "held"}, {probe->pressed, "pressed"}, {probe->released, "released"}})
      if (on) s += std::string(s.empty() ? "" : " ") + name;
    return s;
  }
  // Fills in only the fields a key event needs, leaves the rest zero, and dispatches it directly
  // without going through SDL's queue.
  void key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    rt.service<SdlEvents>()->dispatch(e);
  }

  Runtime rt{3};
  KeyProbe* probe = nullptr;
};

TEST(KeyNames, NamesMatchWhateverTheirCase) {
  const std::pair<const char*, std::optional<Key>> cases[] = {
      {"Up", Key::Up},      {"down", Key::Down},    {"LEFT", Key::Left}, {"Right", Key::Right},
      {"escape", Key::Escape}, {"", std::nullopt}, {"Space", std::nullopt}, {"Upp", std::nullopt}, {"Up ", std::nullopt}};
  // The whole name has to match: an empty name, an extra letter or a trailing space gives no key.
  // Names that are found are also sent through keyName() and back.
  for (auto [name, key] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(keyFromName(name), key);
    if (key) {
      EXPECT_EQ(keyFromName(keyName(*key)), key);
    }
  }
}

TEST_F(InputTest, EdgesLastOneFrameAndATapWithinAFrameShowsBoth) {
  input().setKey(Key::Up, true);
  EXPECT_EQ(frame(), "held pressed");
  EXPECT_EQ(frame(), "held");
  input().setKey(Key::Up, false);
  EXPECT_EQ(frame(), "released");
  EXPECT_EQ(frame(), "");
  // Both changes arrive before the next frame. The key is no longer held by then, yet neither edge
  // may be lost, or a quick tap would go unnoticed.
  input().setKey(Key::Up, true);
  input().setKey(Key::Up, false);
  EXPECT_EQ(frame(), "pressed released");
}

TEST_F(InputTest, AKeyStaysHeldWhileAnySourceHoldsIt) {
  input().setKey(Key::Up, true, KeySource::Keyboard);
  input().setKey(Key::Up, true, KeySource::Touch);
  EXPECT_EQ(frame(), "held pressed");
  // One source lets go while the keyboard still holds the key, so the frame shows no release. The
  // release edge comes only when the last holder lets go.
  input().setKey(Key::Up, false, KeySource::Touch);
  EXPECT_EQ(frame(), "held");
  input().releaseAll(KeySource::Script);  // holds nothing: changes nothing
  EXPECT_EQ(frame(), "held");
  input().releaseAll(KeySource::Keyboard);
  EXPECT_EQ(frame(), "released");
}

TEST_F(InputTest, AnUnknownKeyNameChangesNothing) {
  // This overload takes the key by name and returns whether the name was known.
  EXPECT_FALSE(input().setKey("Jump", true));
  EXPECT_TRUE(input().setKey("up", true));
  EXPECT_EQ(frame(), "held pressed");
}

TEST_F(InputTest, KeyboardKeysAndTheBackButtonAreTheGamesKeys) {
  const std::pair<SDL_Scancode, Key> cases[] = {{SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
                                                {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
                                                {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape}};
  for (auto [code, k] : cases) {
    SCOPED_TRACE(keyName(k));
    // The probe is pointed at the key of this case before its events are sent.
    probe->key = k;
    key(SDL_KEYDOWN, code);
    EXPECT_EQ(frame(), "held pressed");
    // A repeated key-down must not produce a second press edge while the key is still held.
    key(SDL_KEYDOWN, code, true);  // auto-repeat
    EXPECT_EQ(frame(), "held");
    key(SDL_KEYUP, code);
    EXPECT_EQ(frame(), "released");
  }
  // Space belongs to no game key, so after its key-down each of the five keys must read as not
  // held.
  key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape}) EXPECT_FALSE(input().held(k));
}

TEST_F(InputTest, LosingTheWindowLetsGoOfKeyboardKeysOnly) {
  key(SDL_KEYDOWN, SDL_SCANCODE_UP);
  // Left is held by a script and not by the keyboard, so it has to survive the loss of focus.
  input().setKey(Key::Left, true, KeySource::Script);
  // D is a tilt key. It is held here so that the tilt check at the end shows it was let go
  // together with Up.
  key(SDL_KEYDOWN, SDL_SCANCODE_D);
  EXPECT_EQ(frame(), "held pressed");
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  rt.service<SdlEvents>()->dispatch(e);
  EXPECT_EQ(frame(), "released");
  EXPECT_TRUE(input().held(Key::Left));
  EXPECT_EQ(input().tilt().x, 0.f);
}

TEST_F(InputTest, TheTiltKeysTipThePhoneWhileHeld) {
  struct Step {
    Uint32 type;
    SDL_Scancode code;
    float x;
  };
  // The two keys add up: D alone gives +kKeyTilt, A pressed as well cancels it to 0, letting go of
  // D leaves -kKeyTilt, and letting go of A returns to 0.
  const Step steps[] = {{SDL_KEYDOWN, SDL_SCANCODE_D, kKeyTilt},  {SDL_KEYDOWN, SDL_SCANCODE_A, 0.f},
                        {SDL_KEYUP, SDL_SCANCODE_D, -kKeyTilt},   {SDL_KEYUP, SDL_SCANCODE_A, 0.f}};
  // A starting tilt with a non-zero y makes it visible if a key press were to overwrite more than
  // x.
  input().setTilt(Vec3(0.f, 0.1f, -0.9f));
  for (const Step& s : steps) {
    key(s.type, s.code);
    EXPECT_FLOAT_EQ(input().tilt().x, s.x);
    EXPECT_FLOAT_EQ(input().tilt().y, 0.1f);  // only x is the keys' to set
  }
}

TEST(Accelerometer, ReadingsBecomeThePullOfGravityInGAlongTheScreen) {
  // The readings are in m/s² and are built as multiples of g, so the expected results are plain
  // fractions: sin 30° = 0.5 and cos 30° = 0.866.
  const float g = SDL_STANDARD_GRAVITY;
  // Each way the phone can be held, with the screen's right edge dipped by 30°: the
  // reading along the device's own axes differs, the game's x does not.
  struct Case {
    ScreenTurn turn;
    float reading[3];
  };
  // In portrait the sideways pull sits on the device's x axis with its sign reversed, and in
  // landscape on its y axis. Each flipped case negates the reading, and all four must come out as
  // x = 0.5.
  const Case cases[] = {
      {ScreenTurn::Portrait, {-0.5f * g, 0, 0.866f * g}},
      {ScreenTurn::Landscape, {0, 0.5f * g, 0.866f * g}},
      {ScreenTurn::LandscapeFlipped, {0, -0.5f * g, 0.866f * g}},
      {ScreenTurn::PortraitFlipped, {0.5f * g, 0, 0.866f * g}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.turn));
    Vec3 t = tiltFromAcceleration(c.reading, c.turn);
    EXPECT_NEAR(t.x, 0.5f, 1e-6f);  // past the 0.25 that leans the rider forward
    EXPECT_NEAR(t.y, 0, 1e-6f);
    EXPECT_NEAR(t.z, -0.866f, 1e-6f);
  }
  // Lying flat, the device reads +g along z, while the game's tilt points the way gravity pulls,
  // hence -1.
  const float flat[3] = {0, 0, g};
  EXPECT_NEAR(tiltFromAcceleration(flat, ScreenTurn::Landscape).z, -1, 1e-6f);
}

TEST_F(InputTest, ThePhonesBackButtonIsKeptForTheGame) {
  // The test sets nothing itself, so the hint must already be in place once the fixture has
  // installed the input. With it, SDL on Android hands the back button to the app as a key event.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON), "1");
}

TEST_F(InputTest, HeadlessFramesNeverStartSdlVideo) {
  // Several frames are run so that a start put off until the first update would be caught too.
  for (int i = 0; i < 3; ++i) rt.frame(1 / 60.f);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST_F(InputTest, AKeyOutsideTheListIsNeverHeld) {
  // The value 7 matches no listed key. Setting it must have no effect, both queries must answer
  // false, and its name must be the "?" placeholder.
  const Key odd = static_cast<Key>(7);
  input().setKey(odd, true);
  EXPECT_FALSE(input().held(odd));
  EXPECT_FALSE(input().pressedThisFrame(odd));
  EXPECT_STREQ(keyName(odd), "?");
}

}  // namespace
}  // namespace tf
