#include "platform/app/MainLoop.h"

#include <SDL.h>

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

namespace tf {

namespace {

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

bool runOver(const Runtime& runtime, const CommandLine& cl, const ScriptPlayer* player) {
  if (runtime.quitRequested()) return true;
  if (cl.seconds && runtime.time().unscaledTime + 1e-9 >= *cl.seconds) return true;
  if (player && player->finished() && !cl.seconds) return true;
  return player && player->failed();
}

void sleepFor(FramePacer& pacer, double seconds) {
  if (seconds <= 0) return;
  auto before = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  pacer.slept(seconds, secondsBetween(before, Clock::now()));
}

// Until the next frame may start: asleep, or waiting on SDL's queue where input may
// start it sooner, though never sooner than the rate allows.
void waitForFrame(FramePacer& pacer, const FramePacer::Next& next, Clock::time_point lastStart) {
  const double soonest = 1.0 / pacer.rate();
  double since = secondsBetween(lastStart, Clock::now());
  if (next.wakeOnInput && next.period - since > soonest) {
    int ms = static_cast<int>((next.period - since) * 1000);
    // The event stays queued for the frame's own pump.
    bool input = ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1;
    since = secondsBetween(lastStart, Clock::now());
    sleepFor(pacer, pacer.sleepBefore(input ? soonest : next.period, since));
    return;
  }
  sleepFor(pacer, pacer.sleepBefore(next.period, since));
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
  WindowPresence presence(static_cast<SDL_Window*>(renderer.windowHandle()));
  Clock::time_point lastStart = Clock::now(), firstFrame{};
  bool away = false;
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
      lastStart = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next.period));
      renderer.redrawAll();
      runtime.log().write("App: the window is back");
    }
    if (presence.takeExposed()) renderer.redrawAll();
    waitForFrame(pacer, next, lastStart);
    Clock::time_point start = Clock::now();
    double dt = secondsBetween(lastStart, start);
    lastStart = start;
    renderer.setDrawPolicy(next.policy);
    const int drawnBefore = renderer.framesDrawn();
    runtime.frame(static_cast<float>(dt));
    pacer.frameDone(dt, renderer.framesDrawn() != drawnBefore, runtime.time().timeScale);
    if (drawnBefore == 0 && renderer.framesDrawn() > 0) {
      firstFrame = Clock::now();
      runtime.log().write("App: first frame drawn");
    }
  }
  if (renderer.framesDrawn() > 0)
    runtime.log().write("App: " + std::to_string(renderer.framesDrawn()) + " frames drawn in " +
                        std::to_string(secondsBetween(firstFrame, Clock::now())) + " s");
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
