/*
 * Turns manoeuvres into numbers: each measurement builds its own rig from a Setup, presses keys on
 * it, watches the samples frame by frame and folds them into a small result struct. Keys set
 * through rig.input() stay down across later ride and rideUntil calls, so a throttle pressed for
 * the run-up is still held in the manoeuvre unless it is released. Where a take-off or a release
 * angle is never reached, the result goes back with its defaults.
 */
#include "tests/ride/RideMeasures.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/RigidBody.h"

namespace tf::ride {

namespace {

constexpr float kLifted = 0.3f;     // m: a front tyre this far up is a wheelie, not a bump
constexpr float kTouching = 0.05f;  // m: a tyre this close to the ground is on it

RideRig::Options options(const Setup& s) {
  RideRig::Options o;
  o.bike = s.bike;
  o.rider = s.rider;
  o.frameTime = s.frameTime;
  o.bikeOverrides = s.bikeOverrides;
  o.phone = s.phone;
  return o;
}

// A flat run-up ending at a ledge 40 m above the rest of the track.
Profile ledge() { return {{{-20, 0}, {90, 0}, {90.2f, -40}, {600, -40}}}; }

// The centre of mass of everything the bike carries, rider included, in X.
float massCentreX(Motorcycle_Controller& bike) {
  // Each body's x is weighted by its mass: 150 kg at 10 and 50 kg at 12 give 2100 / 200 = 10.5.
  float mass = 0, x = 0;
  for (RigidBody* b : bike.object().getComponentsInChildren<RigidBody>()) {
    mass += b->mass();
    x += b->mass() * b->position().x;
  }
  return mass > 0 ? x / mass : 0.f;
}

// Leaves Up held on return. Running into the limit is not reported; the ride then goes on at
// whatever speed the bike has.
void holdUntilSpeed(RideRig& rig, float speed, float limit) {
  rig.input().setKey(Key::Up, true);
  rig.rideUntil(limit, [&](const Sample& s) { return s.velocity.x >= speed; });
}

}  // namespace

Throttle throttleOnFlat(const Setup& s) {
  RideRig rig(Profile::flat(400), options(s));
  Throttle out;
  float x0 = rig.last().position.x;
  rig.ride(10, {press(0, Key::Up)}, [&](const Sample& f) {
    out.maxFrontLift = std::max(out.maxFrontLift, f.frontLift);
    out.topSpeed = std::max(out.topSpeed, f.velocity.x);
  });
  out.distance5s = positionAt(rig.samples(), 5).x - x0;
  out.crashed = rig.last().crashed;
  return out;
}

Wheelie wheelieHeld(const Setup& s, float speed) {
  RideRig rig(Profile::flat(400), options(s));
  Wheelie out;
  holdUntilSpeed(rig, speed, 8);
  rig.input().setKey(Key::Left, true);
  const float pressed = rig.now();
  float liftedAt = 0;
  rig.rideUntil(6, [&](const Sample& f) {
    if (!out.lifted && f.frontLift >= kLifted) {
      out.lifted = true;
      liftedAt = f.t;
      out.lift = f.t - pressed;
    }
    // The bike rides towards +X, so with the mass centre level with or behind the rear hub, its
    // weight no longer pulls the front down. A crash ends the wheelie too, and balance is then the
    // pitch at the crash.
    if (out.lifted && (massCentreX(rig.bike()) <= rig.bike().rearWheel->position().x || f.crashed)) {
      out.looped = true;
      out.balance = f.pitch;
      out.toLoop = f.t - liftedAt;
      return true;
    }
    return false;
  });
  return out;
}

WheelieCatch wheelieLetGo(const Setup& s, float releaseAt) {
  RideRig rig(Profile::flat(400), options(s));
  WheelieCatch out;
  holdUntilSpeed(rig, 6, 4);
  rig.input().setKey(Key::Left, true);
  const float start = rig.last().pitch;
  if (!rig.rideUntil(6, [&](const Sample& f) { return f.pitch - start >= releaseAt || f.crashed; })) return out;
  rig.input().setKey(Key::Left, false);
  const float let = rig.now();
  out.cameDown = rig.rideUntil(4, [&](const Sample& f) { return f.frontLift < kTouching || f.crashed; });
  out.down = rig.now() - let;
  rig.ride(2);
  out.crashed = rig.last().crashed;
  // The wait for the front tyre also ends on a crash, so coming down counts only if the rider is
  // still on two seconds later.
  out.cameDown = out.cameDown && !out.crashed;
  return out;
}

Tap leanTap(const Setup& s, Key lean, float seconds, bool throttle) {
  RideRig rig(Profile::flat(400), options(s));
  if (throttle) holdUntilSpeed(rig, 8, 4);
  Tap out;
  const float before = rig.last().pitch, at = rig.now();
  // Script times are ride times, not times from this call. A 0.2 s tap at 3 s is let go at 3.2 s
  // and the ride ends at 5.2 s, so settledPitch is read 2 s after it.
  rig.ride(seconds + 2, {press(at, lean), release(at + seconds, lean)}, [&](const Sample& f) {
    out.maxPitch = std::max(out.maxPitch, f.pitch - before);
    out.minPitch = std::min(out.minPitch, f.pitch - before);
    out.maxFrontLift = std::max(out.maxFrontLift, f.frontLift);
    out.maxRearLift = std::max(out.maxRearLift, f.rearLift);
  });
  out.settledPitch = rig.last().pitch - before;
  out.crashed = rig.last().crashed;
  return out;
}

Stoppie brakeAndLeanForward(const Setup& s, float speed) {
  RideRig rig(Profile::flat(400), options(s));
  holdUntilSpeed(rig, speed, 8);
  Stoppie out;
  out.entrySpeed = rig.last().velocity.x;
  const float at = rig.now();
  rig.ride(3.5f, {release(at, Key::Up), press(at, Key::Down), press(at, Key::Right), release(at + 0.5f, Key::Down),
                  release(at + 0.5f, Key::Right)},
           [&](const Sample& f) {
             // Rear lift counts in the first second only; the rest of the 3.5 s is there to catch
             // a late crash.
             if (f.t <= at + 1) out.maxRearLift = std::max(out.maxRearLift, f.rearLift);
           });
  out.crashed = rig.last().crashed;
  return out;
}

float airTurnRate(const Setup& s, Key lean) {
  RideRig rig(ledge(), options(s));
  rig.input().setKey(Key::Up, true);
  if (!rig.rideUntil(15, [](const Sample& f) { return f.position.x > 90.5f && f.airborne(); })) return 0;
  // Clear of the ledge first, so its edge gives the bike no turn of its own.
  rig.ride(0.25f);
  const float from = rig.last().pitch;
  rig.input().setKey(lean, true);
  rig.ride(1);
  // The lean was held for one second, so 432 degrees give 1.2 turns a second. Nose up is positive,
  // nose down negative.
  return (rig.last().pitch - from) / 360.f;
}

namespace {

Jump fly(RideRig& rig, float takeOffFrom, float limit) {
  Jump out;
  rig.input().setKey(Key::Up, true);
  if (!rig.rideUntil(limit, [&](const Sample& f) { return f.position.x > takeOffFrom && f.airborne(); })) return out;
  // A copy, because each new frame appends to the rig's samples and can move them, which would
  // leave a reference dangling.
  const Sample off = rig.last();
  float top = off.position.y;
  bool down = rig.rideUntil(6, [&](const Sample& f) {
    top = std::max(top, f.position.y);
    // Zero means not yet taken, so the first frame 2 s or more into the flight sets the ratio and
    // later ones leave it.
    if (f.t >= off.t + 2 && out.speedKept2s == 0) out.speedKept2s = f.massVelocity.x / off.massVelocity.x;
    return f.frontLift < kTouching || f.rearLift < kTouching || f.crashed;
  });
  if (!down) return out;
  const Sample& land = rig.last();
  out.airTime = land.t - off.t;
  out.length = land.position.x - off.position.x;
  out.height = top - off.position.y;
  out.speedKept = land.massVelocity.x / off.massVelocity.x;
  rig.ride(2);
  out.crashed = rig.last().crashed;
  return out;
}

}  // namespace

Jump jumpOff(const Setup& s, const Course& course, float kickerX) {
  auto rig = RideRig::on(course, options(s));
  return fly(*rig, kickerX, 25);
}

Jump dropOff(const Setup& s) {
  RideRig rig(ledge(), options(s));
  return fly(rig, 90, 15);
}

Flip flipOff(const Setup& s, const Course& course, float kickerX, Key lean, float releaseAt) {
  auto made = RideRig::on(course, options(s));
  RideRig& rig = *made;
  Flip out;
  rig.input().setKey(Key::Up, true);
  if (!rig.rideUntil(25, [&](const Sample& f) { return f.position.x > kickerX && f.airborne(); })) return out;
  rig.input().setKey(lean, true);
  const float start = rig.last().pitch;
  // The absolute value serves both leans, as a front flip drives the pitch negative.
  rig.rideUntil(4, [&](const Sample& f) { return std::abs(f.pitch - start) >= releaseAt || f.crashed; });
  rig.input().setKey(lean, false);
  // Both wheels must be down here, where fly() takes the first to touch.
  rig.rideUntil(4, [&](const Sample& f) { return (f.frontLift < kTouching && f.rearLift < kTouching) || f.crashed; });
  out.landedAtX = rig.last().position.x;
  rig.ride(2.5f);
  out.backFlips = rig.last().backFlips;
  out.frontFlips = rig.last().frontFlips;
  out.crashed = rig.last().crashed;
  return out;
}

Outcome replay(const Setup& s, const Course& course, const Script& script, float seconds) {
  RideRig::Options o = options(s);
  // Steps before GO are played in a level's countdown. rideUntil still gets the full script and
  // applies them again, in order, on its first frame; on a bare track, which has no countdown,
  // that is where they take effect.
  for (const Step& step : script)
    if (step.at < 0) o.beforeGo.push_back(step);
  auto made = RideRig::on(course, o);
  RideRig& rig = *made;
  const float x0 = rig.last().position.x;
  rig.rideUntil(seconds, [](const Sample& f) { return f.finished || f.crashed; }, script);
  rig.ride(0.5f);
  Outcome out;
  const Sample& end = rig.last();
  out.distance = end.position.x - x0;
  out.distance5s = positionAt(rig.samples(), 5).x - x0;
  out.backFlips = end.backFlips;
  out.frontFlips = end.frontFlips;
  out.crashed = end.crashed;
  out.finished = end.finished;
  // Finds the newest sample at least 5 s before the end, or the start if the ride was shorter. An
  // end at 60.5 s looks back to 55.5 s; going from x = 300 to 301 is under 2 m, so the bike is
  // stuck.
  const float xBefore = [&] {
    for (auto it = rig.samples().rbegin(); it != rig.samples().rend(); ++it)
      if (it->t <= end.t - 5) return it->position.x;
    return x0;
  }();
  out.stuck = !out.finished && !out.crashed && end.position.x - xBefore < 2;
  return out;
}

}  // namespace tf::ride
