// A game controller plugged in, ridden with and pulled out, through SDL's own virtual
// controller: the same events a real one sends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/app/SdlEvents.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

// The names of the keys held, in key order.
std::string heldKeys(const Input& input) {
  // Joining the held keys into one string lets a test compare against a single name, so an extra
  // key held by mistake fails the comparison too.
  std::string out;
  for (int k = 0; k < kKeyCount; ++k)
    if (input.held(static_cast<Key>(k))) out += std::string(out.empty() ? "" : " ") + keyName(static_cast<Key>(k));
  return out;
}

// Connects SDL events straight to an Input, without a Runtime. A change on the virtual controller
// reaches the input once pump() has dispatched its events, which axis(), button() and pullOut() do
// themselves.
class Gamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no SDL game controllers: " << SDL_GetError();
    listenToGamepads(events.listen(), input);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a skip or a plugIn() that stopped halfway, so each
    // handle is checked before it is released. The device is detached and its events are
    // dispatched before the subsystem closes.
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    pump();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Plugs in a virtual controller with every standard axis and button.
  bool plugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    // The result is a device index, negative on failure. If opening it fails afterwards, the index
    // stays in `device` and TearDown detaches it.
    device = SDL_JoystickAttachVirtualEx(&desc);
    if (device < 0) return false;
    joystick = SDL_JoystickOpen(device);
    if (!joystick) return false;
    // Triggers at rest, as a real controller plugged in has them.
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    return true;
  }
  void pullOut() {
    SDL_JoystickClose(joystick);
    // Resetting both handles keeps TearDown from releasing them a second time and leaves the
    // fixture ready for another plugIn().
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    pump();
  }
  // A trigger reads 0 to 1 from its virtual axis' whole range, a stick -1 to 1.
  void axis(SDL_GameControllerAxis a, float fraction) {
    bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger at 0 gives -32768 and at 1 gives 32767; 0.8 gives 19660. A stick is centred on 0,
    // so -0.9 gives -29490 after the cast drops the fraction.
    float raw = trigger ? -32768 + fraction * 65535 : fraction * 32767;
    SDL_JoystickSetVirtualAxis(joystick, a, static_cast<Sint16>(raw));
    // Dispatching here means the input already reflects the new position when the call returns.
    pump();
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    pump();
  }
  // What the app's event pump does each frame.
  void pump() {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) events.dispatch(e);
  }

  SdlEvents events;
  Input input;
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

struct Control {
  const char* name;
  bool isAxis;
  // An SDL axis or button number, depending on `isAxis`; the test casts it back to the matching
  // enum.
  int which;
  float amount;  // of an axis' travel; buttons are pressed
  Key key;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Control& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added separately because Gamepad is a plain fixture, which the TEST_F
// cases below use without parameters.
class GamepadControl : public Gamepad, public ::testing::WithParamInterface<Control> {};
INSTANTIATE_TEST_SUITE_P(
    Controls, GamepadControl,
    ::testing::Values(Control{"RightTriggerThrottles", true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8f, Key::Up},
                      Control{"LeftTriggerBrakes", true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8f, Key::Down},
                      Control{"StickForwardThrottles", true, SDL_CONTROLLER_AXIS_LEFTY, -0.9f, Key::Up},
                      Control{"StickBackBrakes", true, SDL_CONTROLLER_AXIS_LEFTY, 0.9f, Key::Down},
                      Control{"StickLeftLeansBack", true, SDL_CONTROLLER_AXIS_LEFTX, -0.9f, Key::Left},
                      Control{"StickRightLeansForward", true, SDL_CONTROLLER_AXIS_LEFTX, 0.9f, Key::Right},
                      Control{"PadUpThrottles", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, Key::Up},
                      Control{"PadLeftLeansBack", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, Key::Left},
                      Control{"StartIsBack", false, SDL_CONTROLLER_BUTTON_START, 1, Key::Escape},
                      Control{"BIsBack", false, SDL_CONTROLLER_BUTTON_B, 1, Key::Escape}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(GamepadControl, HoldsItsKeyWhilePushedAndLetsGo) {
  const Control& c = GetParam();
  if (!plugIn()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
  // One call serves both sorts of control: an axis takes the amount as its position, and a button
  // is down for any amount but 0. set(0) is therefore the release in either case.
  auto set = [&](float amount) {
    if (c.isAxis)
      axis(static_cast<SDL_GameControllerAxis>(c.which), amount);
    else
      button(static_cast<SDL_GameControllerButton>(c.which), amount != 0);
  };
  set(c.amount);
  EXPECT_TRUE(input.held(c.key));
  EXPECT_TRUE(input.pressedThisFrame(c.key));
  // Exact equality proves that the control holds its own key and no other.
  EXPECT_EQ(heldKeys(input), keyName(c.key));
  set(0);
  EXPECT_EQ(heldKeys(input), "");
}

TEST_F(Gamepad, ATouchOfTheTriggerOrStickIsNotAPress) {
  if (!plugIn()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
  // Half of each threshold is a real movement that must still hold no key. Deriving it from the
  // constants keeps the test valid if they are tuned.
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kTriggerPress * 0.5f);
  axis(SDL_CONTROLLER_AXIS_LEFTX, kStickPress * 0.5f);
  EXPECT_EQ(heldKeys(input), "");
}

TEST_F(Gamepad, PullingItOutLetsGoOfWhatItHeldAndPluggingInAgainWorks) {
  if (!plugIn()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
  input.setKey(Key::Up, true, KeySource::Keyboard);  // a keyboard key held at the same time
  axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
  axis(SDL_CONTROLLER_AXIS_LEFTX, 1);
  // Both keys must be held before the controller goes, or the checks after pullOut() would pass
  // without proving anything.
  ASSERT_TRUE(input.held(Key::Down) && input.held(Key::Right));
  pullOut();
  EXPECT_FALSE(input.held(Key::Down));
  EXPECT_FALSE(input.held(Key::Right));
  EXPECT_TRUE(input.held(Key::Up)) << "the keyboard's key is not the controller's to let go";
  // The second controller is a new device, so a working button shows that it was picked up after
  // the first one had been removed.
  ASSERT_TRUE(plugIn());
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  EXPECT_TRUE(input.held(Key::Right));
}

}  // namespace
}  // namespace tf
