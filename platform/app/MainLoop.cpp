#include "platform/app/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/CommandLine.h"
#include "platform/app/FramePacer.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/app/WindowPresence.h"
#include "platform/audio/Audio.h"
#include "platform/audio/VoiceBackend.h"
#include "platform/core/Runtime.h"
#include "platform/app/SdlEvents.h"
#include "platform/render/Renderer.h"
#include "platform/render/ResidentPages.h"

namespace tf {

namespace {

using Clock = std::chrono::steady_clock;

bool runOver(const Runtime& runtime, const CommandLine& cl, const ScriptPlayer* player) {
  if (runtime.quitRequested()) return true;
  if (cl.seconds && runtime.time().unscaledTime + 1e-9 >= *cl.seconds) return true;
  if (player && player->finished() && !cl.seconds) return true;
  return player && player->failed();
}

// Seconds on the loop's clock.
double secondsSince(Clock::time_point epoch) { return std::chrono::duration<double>(Clock::now() - epoch).count(); }

// Until the frame due at `due` may start: asleep, or waiting on SDL's queue where input
// may start it sooner, though never sooner than the rate allows after the last frame
// began. Returns when the frame is due after all, which input may have brought forward.
double waitForFrame(const FramePacer& pacer, const FramePacer::Next& next, double due, double lastStart,
                    Clock::time_point epoch) {
  const double soonest = lastStart + 1.0 / pacer.rate();
  double now = secondsSince(epoch);
  if (next.wakeOnInput && due > soonest && due > now) {
    int ms = static_cast<int>((due - now) * 1000);
    // The event stays queued for the frame's own pump.
    if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1) due = std::max(soonest, secondsSince(epoch));
    now = secondsSince(epoch);
  }
  if (double sleep = FramePacer::sleepUntil(due, now); sleep > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
  return due;
}

// Minimised or in the background: the events that still come are handed on (a key let go,
// the window restored, quit), and nothing else runs.
void waitAway(Runtime& runtime) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, 250) != 1) return;
  if (event.type == SDL_QUIT) runtime.quit();
  if (auto* events = runtime.service<SdlEvents>()) events->dispatch(event);
}

void silence(Runtime& runtime, bool silent) {
  if (Audio* audio = runtime.service<Audio>()) audio->backend().setListenerGain(silent ? 0 : audio->listenerVolume());
}

void runWindowed(Runtime& runtime, const CommandLine& cl, ScriptPlayer* player, FramePacer& pacer) {
  Renderer& renderer = *runtime.service<Renderer>();
  // The first frame of a scene makes the driver's shader variants for what it shows: the
  // compiler's pages are let go once it is drawn. A scene is built while the one before
  // it stands, so a new scene is one at a new address.
  const Scene* compiledFor = nullptr;
  WindowPresence presence(static_cast<SDL_Window*>(renderer.windowHandle()));
  const Clock::time_point epoch = Clock::now();
  double lastStart = 0, due = 0, firstFrame = 0;  // s on the loop's clock
  bool away = false;
  // --frame-log: the frames drawn in each whole second since the first, to tell a steady
  // rate from an average over slow and fast stretches.
  int loggedSeconds = 0, drawnAtSecond = 0;
  while (!runOver(runtime, cl, player)) {
    if (!presence.shown()) {
      if (!away) {
        runtime.log().write("App: the window is away; the level waits");
        silence(runtime, true);
        away = true;
      }
      waitAway(runtime);
      continue;
    }
    FramePacer::Next next = pacer.next();
    if (away) {
      away = false;
      silence(runtime, false);
      // The time away is no frame time: the level goes on where it was.
      lastStart = due = secondsSince(epoch) - next.period;
      renderer.redrawAll();
      runtime.log().write("App: the window is back");
    }
    if (presence.takeExposed()) renderer.redrawAll();
    due = waitForFrame(pacer, next, FramePacer::nextDue(due, next.period, secondsSince(epoch)), lastStart, epoch);
    const double start = secondsSince(epoch);
    const double dt = start - lastStart;
    lastStart = start;
    renderer.setDrawPolicy(next.policy);
    const int drawnBefore = renderer.framesDrawn();
    runtime.frame(static_cast<float>(dt));
    pacer.frameDone(dt, renderer.framesDrawn() != drawnBefore, runtime.time().timeScale);
    if (drawnBefore == 0 && renderer.framesDrawn() > 0) {
      firstFrame = secondsSince(epoch);
      drawnAtSecond = renderer.framesDrawn();
      runtime.log().write("App: first frame drawn");
    }
    if (renderer.framesDrawn() != drawnBefore && runtime.scene() != compiledFor) {
      compiledFor = runtime.scene();
      dropCleanFilePages(runtime.log(),
                         "the first frame of " + (compiledFor ? compiledFor->name() : std::string("no scene")));
    }
    if (cl.frameLog && renderer.framesDrawn() > 0 && secondsSince(epoch) - firstFrame >= loggedSeconds + 1) {
      runtime.log().write("App: second " + std::to_string(++loggedSeconds) + ": " +
                          std::to_string(renderer.framesDrawn() - drawnAtSecond) + " frames drawn");
      drawnAtSecond = renderer.framesDrawn();
    }
  }
  if (renderer.framesDrawn() > 0)
    runtime.log().write("App: " + std::to_string(renderer.framesDrawn()) + " frames drawn in " +
                        std::to_string(secondsSince(epoch) - firstFrame) + " s");
}

}  // namespace

void runFrames(Runtime& runtime, const CommandLine& cl, ScriptPlayer* player, FramePacer& pacer) {
  auto* renderer = runtime.service<Renderer>();
  if (cl.mode == RunMode::Windowed && renderer && renderer->windowHandle()) {
    runWindowed(runtime, cl, player, pacer);
    return;
  }
  while (!runOver(runtime, cl, player)) runtime.frame(cl.fixedDt);
}

}  // namespace tf
