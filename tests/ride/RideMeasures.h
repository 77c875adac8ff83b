#pragma once
// The ride's goals as measurements: each rides one bike at one frame time through one
// manoeuvre a player would try and returns what a player would notice. The tests hold
// these numbers to the goals; ridelab prints them as tables.
#include "tests/ride/RideRig.h"

namespace tf::ride {

struct Setup {
  int bike = 0;
  float frameTime = 1.f / 60;
  int rider = 0;
  Json bikeOverrides;  // laid over the bike templates (tuning trials)
  bool phone = false;  // ridden on a phone, whose tilt can steer

  static Setup of(int bike, float frameTime) {
    Setup s;
    s.bike = bike;
    s.frameTime = frameTime;
    return s;
  }
};

// Throttle alone on the flat for 10 s from a standstill.
struct Throttle {
  float maxFrontLift = 0;  // m
  float distance5s = 0;    // m covered in the first 5 s
  float topSpeed = 0;      // m/s
  bool crashed = false;
};
Throttle throttleOnFlat(const Setup& s);

// Up+Left held from a rolling start at `speed` (m/s) until the bike loops over.
struct Wheelie {
  float lift = 0;      // s from pressing Left until the front tyre is 0.3 m up
  float toLoop = 0;    // s from that lift until the bike passes its balance point
  float balance = 0;   // pitch of the balance point, degrees
  bool lifted = false, looped = false;
};
Wheelie wheelieHeld(const Setup& s, float speed = 6);

// Up+Left until the pitch reaches `releaseAt` degrees, then Left let go with Up held.
struct WheelieCatch {
  float down = 0;  // s from letting go until the front tyre is back on the ground
  bool cameDown = false, crashed = false;
};
WheelieCatch wheelieLetGo(const Setup& s, float releaseAt = 30);

// A short lean tap while riding at speed (Up held), or standing when `speed` is 0.
struct Tap {
  float maxPitch = 0, minPitch = 0;  // degrees from the pitch before the tap
  float maxFrontLift = 0, maxRearLift = 0;  // m
  float settledPitch = 0;  // degrees, 2 s after the tap
  bool crashed = false;
};
Tap leanTap(const Setup& s, Key lean, float seconds, bool throttle);

// At `speed` (m/s) the throttle let go and Down+Right held for 0.5 s.
struct Stoppie {
  float maxRearLift = 0;  // m
  float entrySpeed = 0;   // m/s when the brake went on
  bool crashed = false;
};
Stoppie brakeAndLeanForward(const Setup& s, float speed = 12);

// Off a tall drop, the lean held from a moment after take-off: turns in its first second.
float airTurnRate(const Setup& s, Key lean);

// A jump at full throttle off a track's kicker: how long, how far, how high, and how much
// of the horizontal speed the flight kept.
struct Jump {
  float airTime = 0;    // s
  float length = 0;     // m from take-off to touch-down
  float height = 0;     // m the frame rose above its take-off height
  float speedKept = 0;  // horizontal speed at touch-down over that at take-off
  float speedKept2s = 0;  // the same 2 s into the flight, when it lasts that long
  bool crashed = false;
};
Jump jumpOff(const Setup& s, const Course& course, float kickerX);
// A drop from a 20 m ledge, flown for 2 s.
Jump dropOff(const Setup& s);

// Off a kicker whose lip is at `kickerX` with a lean held from take-off and let go once
// the bike has turned `releaseAt` degrees.
struct Flip {
  int backFlips = 0, frontFlips = 0;
  bool crashed = false;
  float landedAtX = 0;
};
Flip flipOff(const Setup& s, const Course& course, float kickerX, Key lean, float releaseAt);

// A script replayed on a track: what it came to after `seconds`.
struct Outcome {
  float distance = 0;  // m along X from where the ride began
  float distance5s = 0;  // m along X in the ride's first 5 s
  int backFlips = 0, frontFlips = 0;
  bool crashed = false, finished = false;
  bool stuck = false;  // rode less than 2 m in the last 5 s without finishing or crashing
};
Outcome replay(const Setup& s, const Course& course, const Script& script, float seconds);

}  // namespace tf::ride
