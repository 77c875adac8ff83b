#include "tests/ride/RidePatterns.h"

#include <algorithm>
#include <cmath>

namespace tf::ride {

namespace {

Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Steps sorted by time, as the rig plays them.
Script sorted(Script s) {
  std::stable_sort(s.begin(), s.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return s;
}

// `key` held for `on` seconds out of every `period`, from `from` to `to`.
Script pulses(Key key, float from, float to, float on, float period) {
  Script s;
  for (float t = from; t < to; t += period) s = s + tap(t, key, on);
  return s;
}

}  // namespace

std::vector<Pattern> playerPatterns(float kickerAt) {
  const float end = 60;  // s: long enough for any pattern to reach the finish
  Script held = {press(0, Key::Up)};
  std::vector<Pattern> out = {
      {"ThrottleFromGo", held},
      {"ThrottleHeldBeforeGo", {press(-0.5f, Key::Up)}},
      {"ThrottleLate", {press(1.5f, Key::Up)}},
      {"ThrottlePulses", pulses(Key::Up, 0, end, 1.5f, 2)},
      {"HalfThrottle", pulses(Key::Up, 0, end, 0.3f, 0.6f)},
      {"LetGoBeforeTheKicker", held + Script{release(kickerAt - 1.5f, Key::Up), press(kickerAt - 0.7f, Key::Up)}},
      {"BrakeDabBeforeTheKicker", held + tap(kickerAt - 2, Key::Down, 0.4f)},
      {"StopAndGo", held + Script{release(5, Key::Up), press(5, Key::Down), release(6, Key::Down), press(6, Key::Up)}},
      {"LeftTapsOnTheGround", held + pulses(Key::Left, 2, end, 0.2f, 3)},
      {"RightTapsOnTheGround", held + pulses(Key::Right, 2.5f, end, 0.15f, 3)},
      {"LeftTapInTheAir", held + tap(kickerAt + 0.5f, Key::Left, 0.25f)},
      {"RightTapInTheAir", held + tap(kickerAt + 0.5f, Key::Right, 0.2f)},
      {"LeftTapAtTheLip", held + tap(kickerAt - 0.1f, Key::Left, 0.25f)},
  };
  // A hand that cannot hold a phone still: tilt wandering 0.08 g either way.
  Script jitter = held;
  for (float t = 0; t < end; t += 0.1f) jitter.push_back(tilt(t, 0.08f * std::sin(t * 2.3f) * std::cos(t * 0.7f)));
  out.push_back({"TiltJitter", jitter});
  for (Pattern& p : out) p.script = sorted(p.script);
  return out;
}

}  // namespace tf::ride
