/*
 * Feeds hand-made SDL events to WindowPresence and checks its two answers: whether the window can
 * be seen, and whether its picture must be drawn again. The handle method updates both, while
 * takeExposed reports the second and clears it, so where it is called among the events matters.
 * The events are plain structs from two small helpers, and no real window is made.
 */
#include <gtest/gtest.h>

#include "platform/app/WindowPresence.h"

namespace tf {
namespace {

SDL_Event windowEvent(Uint32 windowId, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId;
  e.window.event = what;
  return e;
}

// Application events concern the whole program, so there is no window id to set.
SDL_Event appEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// What the window loop learns from SDL's window and application events. Without a
// window the presence listens for window 0, the id these events carry here.
TEST(WindowPresence, MinimisedHiddenOrInTheBackgroundTheWindowIsAway) {
  struct Case {
    const char* what;
    SDL_Event away, back;
  };
  const Case cases[] = {
      {"minimised", windowEvent(0, SDL_WINDOWEVENT_MINIMIZED), windowEvent(0, SDL_WINDOWEVENT_RESTORED)},
      {"hidden", windowEvent(0, SDL_WINDOWEVENT_HIDDEN), windowEvent(0, SDL_WINDOWEVENT_SHOWN)},
      {"a phone's background", appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
      {"a phone's background, told late", appEvent(SDL_APP_DIDENTERBACKGROUND), appEvent(SDL_APP_WILLENTERFOREGROUND)},
  };
  for (const Case& c : cases) {
    // A new presence for each case, so that each starts out shown with no redraw pending.
    WindowPresence presence(nullptr);
    EXPECT_TRUE(presence.shown()) << c.what;
    presence.handle(c.away);
    EXPECT_FALSE(presence.shown()) << c.what;
    EXPECT_FALSE(presence.takeExposed()) << c.what;
    presence.handle(c.back);
    EXPECT_TRUE(presence.shown()) << c.what;
    EXPECT_TRUE(presence.takeExposed()) << c.what << ": what it showed must be drawn again";
    EXPECT_FALSE(presence.takeExposed()) << c.what << ": once";
  }
}

TEST(WindowPresence, AnotherWindowsEventsAndFocusChangeNothing) {
  WindowPresence presence(nullptr);
  presence.handle(windowEvent(7, SDL_WINDOWEVENT_MINIMIZED));
  EXPECT_TRUE(presence.shown()) << "another window's";
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(presence.shown()) << "a window without focus is still seen";
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_EXPOSED));
  EXPECT_TRUE(presence.takeExposed());
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_MINIMIZED));
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_HIDDEN));
  // Minimised and hidden are kept apart: RESTORED ends only the first, and the window stays away
  // until SHOWN. A single flag for both would report it as seen here.
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(presence.shown()) << "restored but still hidden";
  presence.handle(windowEvent(0, SDL_WINDOWEVENT_SHOWN));
  EXPECT_TRUE(presence.shown());
}

}  // namespace
}  // namespace tf
