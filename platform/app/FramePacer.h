#pragma once
#include "platform/render/Renderer.h"

namespace tf {

class Store;

// The pace of the window loop, decided frame by frame from what the frames before
// showed. While anything moves it holds the target rate (60 frames a second, or 30 for
// the battery saver), sleeping rather than spinning; where the platform's vsync already
// holds that rate the loop never sleeps against it. Once the picture has stood still for
// a few frames the loop drops to a low rate and input wakes it at once. A slowed world
// (the pause's time scale) has its 3D picture redrawn only as often as its motion needs,
// while the panel over it answers at once. Offscreen and headless runs never use it:
// they keep their fixed frame time.
class FramePacer {
 public:
  static constexpr int kDefaultRate = 60;       // frames per second
  static constexpr int kBatterySaverRate = 30;  // frames per second
  // Seconds between frames on a still screen: kept under the 0.1 s frame-time clamp, so
  // game time still runs at the speed of the wall clock.
  static constexpr double kStillPeriod = 1.0 / 12;
  static constexpr int kStillAfter = 3;  // frames in a row that drew nothing before the rate drops

  // The player's choice, kept in the save store under these keys (absent: the defaults).
  static constexpr const char* kRateKey = "TargetFrameRate";
  static constexpr const char* kBatterySaverKey = "BatterySaver";
  void readSettings(const Store& store);

  void setTargetRate(int framesPerSecond);  // 15 to 240; others are clamped
  void setBatterySaver(bool on) { batterySaver_ = on; }
  int targetRate() const { return targetRate_; }
  bool batterySaver() const { return batterySaver_; }
  // The rate held while anything moves.
  int rate() const { return batterySaver_ ? kBatterySaverRate : targetRate_; }

  struct Next {
    double period;       // seconds from the start of the last frame to the start of the next
    bool wakeOnInput;    // input may start it sooner, though never sooner than 1 / rate()
    DrawPolicy policy;   // what the renderer draws of it
  };
  Next next() const;
  // The loop's schedule, on its own clock (s): when the next frame is due after one that
  // was due at `lastDue` (it may have started later). A sleep that overshot, or a frame
  // that ran long, is made up by the next wait, so the rate is held on average however
  // late the machine wakes the loop; a loop more than a frame behind starts its schedule
  // afresh rather than rushing frames out to catch up.
  static double nextDue(double lastDue, double period, double now);
  // How long to sleep at `now` for a frame due at `due`: 0 when it is due, or so nearly
  // that vsync or the work itself held the loop back already.
  static double sleepUntil(double due, double now);
  // After each frame: how long it was since the one before started (s), whether it put
  // a new picture on screen, and the game's time scale.
  void frameDone(double seconds, bool drewPicture, float timeScale);

 private:
  int targetRate_ = kDefaultRate;
  bool batterySaver_ = false;
  int stillFrames_ = 0;
  float timeScale_ = 1;
  double sinceScene_ = 0;  // s since a frame last was allowed to redraw the 3D picture
};

}  // namespace tf
