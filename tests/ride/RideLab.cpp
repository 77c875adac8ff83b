// Prints the ride's measurements, one table per manoeuvre, a row per bike and frame time:
//   build/tests/ride/ridelab [--bike N]... [--fps N]... [--rider N] [--set KEY=JSON]... [table ...]
// (no names: every table; --set lays a template override over every bike, for tuning).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/ride/RideMeasures.h"
#include "tests/ride/RidePatterns.h"

namespace tf::ride {
namespace {

using Row = std::function<std::string(const Setup&)>;

// Ride time (s) at which throttle held from GO meets Level0's kicker.
constexpr float kLevel0KickerAt = 10;

// Text beyond 255 characters is cut off. The values go on to C varargs, so a string has to be
// passed as const char*, not std::string.
std::string fmt(const char* format, auto... values) {
  char buf[256];
  std::snprintf(buf, sizeof buf, format, values...);
  return buf;
}

Json gOverrides;                      // --set KEY=VALUE, laid over every bike
// Options replace this list rather than add to it: a single --bike 1 leaves only bike 1.
std::vector<int> gBikes{0, 1, 2};    // --bike N
int gRider = 0;                      // --rider N
// Holds seconds per frame, while --fps takes frames per second: --fps 50 is stored as 0.02.
std::vector<float> gFrameTimes(std::begin(kFrameTimes), std::end(kFrameTimes));  // --fps N

// Calls row once for each pairing of bike and frame time and prints what it returns after those
// two columns; three bikes at two frame times make six rows. All rows are done when it returns, so
// a row may capture its caller's locals by reference.
void table(const std::string& title, const std::string& header, const Row& row) {
  std::printf("\n%s\n%-11s %5s  %s\n", title.c_str(), "bike", "fps", header.c_str());
  for (int bike : gBikes)
    for (float dt : gFrameTimes) {
      Setup s{bike, dt, gRider, gOverrides, false};
      std::printf("%-11s %5.0f  %s\n", kBikeNames[bike], 1 / dt, row(s).c_str());
      // Shows each row as soon as it is measured, even when the output goes to a pipe.
      std::fflush(stdout);
    }
}

const char* yes(bool b) { return b ? "yes" : "no"; }

// RIDE_PROFILE="[[x, y], ...]" rides a bare track of those points instead, whose kicker
// lip is at RIDE_LIP.
Course courseFromEnvironment(float& lip, Profile fallback = {}) {
  // lip comes in holding the caller's default and changes only when RIDE_PROFILE and RIDE_LIP are
  // both set. With no RIDE_PROFILE the course is the fallback, or TestTrack if the fallback has no
  // points.
  const char* points = std::getenv("RIDE_PROFILE");
  if (!points) return fallback.points.empty() ? Course::level("TestTrack") : Course::bare(fallback);
  Profile p;
  for (const auto& pt : Json::parse(points)) p.points.push_back({pt[0].get<float>(), pt[1].get<float>()});
  if (const char* at = std::getenv("RIDE_LIP")) lip = std::stof(at);
  return Course::bare(p);
}

std::vector<std::string> split(const std::string& s) {
  std::vector<std::string> out;
  std::string w;
  // The added space ends the last word, which would otherwise never be pushed. Runs of spaces
  // yield no empty words: "U@0  L@2" gives two.
  for (char c : s + " ") {
    if (c == ' ') {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return out;
}

const std::map<std::string, std::function<void()>>& tables() {
  // Built on the first call and kept, since main holds a reference to it. The map sorts its keys,
  // so a run of every table goes alphabetically (air, airtrace, bigramp and so on), not in the
  // order written here.
  static const std::map<std::string, std::function<void()>> all = {
      {"throttle",
       [] {
         table("Throttle alone on the flat, 10 s", "front up (m)  5 s (m)  top (m/s)  crash", [](const Setup& s) {
           Throttle t = throttleOnFlat(s);
           return fmt("%12.2f  %7.1f  %9.1f  %s", t.maxFrontLift, t.distance5s, t.topSpeed, yes(t.crashed));
         });
       }},
      {"wheelie",
       [] {
         table("Up+Left held from 6 and 12 m/s", "lift (s)  lift→loop (s)  balance (°) | lift  lift→loop  balance",
               [](const Setup& s) {
                 std::string out;
                 for (float speed : {6.f, 12.f}) {
                   Wheelie w = wheelieHeld(s, speed);
                   // The two speeds use different column widths to sit under their halves of the
                   // header. A time of -1 means the front never lifted, or the bike never looped.
                   out += fmt(speed == 6 ? "%8.2f  %13.2f  %11.0f |" : " %4.2f  %9.2f  %7.0f", w.lifted ? w.lift : -1.f,
                              w.looped ? w.toLoop : -1.f, w.balance);
                 }
                 return out;
               });
       }},
      {"catch",
       [] {
         table("Up+Left to 30°, 45°, 60°, 70°, then Left let go, Up held", "down (s) at each", [](const Setup& s) {
           std::string out;
           for (float at : {30.f, 45.f, 60.f, 70.f}) {
             WheelieCatch c = wheelieLetGo(s, at);
             // -1 stands for a bike that did not come down, x for a crash; the space in its place
             // keeps the columns aligned.
             out += fmt(" %5.2f%s", c.cameDown ? c.down : -1.f, c.crashed ? "x" : " ");
           }
           return out;
         });
       }},
      {"lefttap",
       [] {
         table("0.2 s Left tap at speed", "max pitch (°)  after 2 s (°)  crash", [](const Setup& s) {
           Tap t = leanTap(s, Key::Left, 0.2f, true);
           return fmt("%13.1f  %13.1f  %s", t.maxPitch, t.settledPitch, yes(t.crashed));
         });
       }},
      {"righttap",
       [] {
         table("0.15 s Right tap, standing and at speed", "front up (m)  rear up (m)  moving: front  rear  crash",
               [](const Setup& s) {
                 Tap still = leanTap(s, Key::Right, 0.15f, false), moving = leanTap(s, Key::Right, 0.15f, true);
                 // The one crash column covers both taps, so a yes does not tell which of them
                 // crashed.
                 return fmt("%12.2f  %11.2f  %13.2f  %4.2f  %s", still.maxFrontLift, still.maxRearLift,
                            moving.maxFrontLift, moving.maxRearLift, yes(still.crashed || moving.crashed));
               });
       }},
      {"stoppie",
       [] {
         table("Down+Right 0.5 s from 10, 11, 12, 13, 14 m/s", "rear up (m) at each", [](const Setup& s) {
           std::string out;
           for (float v : {10.f, 11.f, 12.f, 13.f, 14.f}) {
             Stoppie t = brakeAndLeanForward(s, v);
             out += fmt(" %4.2f%s", t.maxRearLift, t.crashed ? "x" : " ");
           }
           return out;
         });
       }},
      {"air",
       [] {
         table("Lean held in the air off a 20 m ledge", "Left (turns/s)  Right (turns/s)", [](const Setup& s) {
           return fmt("%14.2f  %15.2f", airTurnRate(s, Key::Left), airTurnRate(s, Key::Right));
         });
       }},
      {"jump",
       [] {
         float lip = 160;  // TestTrack's kicker
         // Has to run before the rows do: it may move lip to RIDE_LIP, and the row below reads lip
         // by reference.
         Course course = courseFromEnvironment(lip);
         table("Full throttle off TestTrack's kicker", "air (s)  length (m)  height (m)  speed kept  crash",
               [&](const Setup& s) {
                 Jump j = jumpOff(s, course, lip);
                 return fmt("%7.2f  %10.1f  %10.1f  %10.2f  %s", j.airTime, j.length, j.height, j.speedKept,
                            yes(j.crashed));
               });
         table("Off a 20 m ledge", "air (s)  speed kept after 2 s", [](const Setup& s) {
           Jump j = dropOff(s);
           return fmt("%7.2f  %10.2f", j.airTime, j.speedKept2s);
         });
       }},
      {"summary",
       [] {
         table("Every manoeuvre at a glance",
               "airL  airR | lift loop  bal | catch | Ltap  set | Rtap F  R | stop R x | thr F x  5s | keep2s kick",
               [](const Setup& s) {
                 // Ten measurements go into each row, so this table is slow for its size. Where an
                 // argument is left out, as in wheelieHeld(s), the helper's default applies, so a
                 // figure can be compared with the detailed table only if that table lists the
                 // same speed or angle.
                 float l = airTurnRate(s, Key::Left), r = airTurnRate(s, Key::Right);
                 Wheelie w = wheelieHeld(s);
                 WheelieCatch c = wheelieLetGo(s);
                 Tap lt = leanTap(s, Key::Left, 0.2f, true), rt = leanTap(s, Key::Right, 0.15f, true);
                 Stoppie st = brakeAndLeanForward(s);
                 Throttle th = throttleOnFlat(s);
                 Jump d = dropOff(s);
                 // Stays on TestTrack whatever RIDE_PROFILE says, unlike the jump table.
                 Jump k = jumpOff(s, Course::level("TestTrack"), 160);
                 return fmt("%4.2f %5.2f | %4.2f %4.2f %4.0f | %5.2f%s | %4.1f %4.1f | %4.2f %4.2f%s | %4.2f%s | %4.2f%s %4.1f | %5.2f %4.1f%s",
                            l, r, w.lifted ? w.lift : -1.f, w.looped ? w.toLoop : -1.f, w.balance,
                            c.cameDown ? c.down : -1.f, c.crashed ? "x" : " ", lt.maxPitch, lt.settledPitch,
                            rt.maxFrontLift, rt.maxRearLift, rt.crashed ? "x" : " ", st.maxRearLift,
                            st.crashed ? "x" : " ", th.maxFrontLift, th.crashed ? "x" : " ", th.distance5s,
                            d.speedKept2s, k.length, k.crashed ? "x" : " ");
               });
       }},
      {"bigramp",
       [] {
         // RIDE_PROFILE="[[x,y],...]" RIDE_LIP=x: a double back flip, Left let go at each angle.
         float x = 280;  // TestTrack's big kicker
         // May replace x with RIDE_LIP, so x is no longer sure to be 280 below.
         Course course = courseFromEnvironment(x);
         table("Double back flip, Left let go at", "jump: air length height | 600° 630° 660° 690°", [&](const Setup& s) {
           Jump j = jumpOff(s, course, x);
           std::string out = fmt("%4.2f %5.1f %5.1f%s |", j.airTime, j.length, j.height, j.crashed ? "x" : " ");
           // Degrees turned since the start of the flip: 630° is one full turn and 270° more,
           // which leaves 90° of the second to complete after Left is let go.
           for (float at : {600.f, 630.f, 660.f, 690.f}) {
             Flip f = flipOff(s, course, x, Key::Left, at);
             // Flips in both directions are added up, so a clean double back flip shows as 2✓.
             out += fmt(" %d%s", f.backFlips + f.frontFlips, f.crashed ? "x" : "✓");
           }
           return out;
         });
       }},
      {"level0",
       [] {
         auto patterns = playerPatterns(kLevel0KickerAt);
         std::string names;
         // Each number takes three columns, as does each mark in the rows, so a mark stands under
         // its pattern's number. The names behind the numbers are printed after the table.
         for (size_t i = 0; i < patterns.size(); ++i) names += fmt("%2zu ", i + 1);
         table("Level0 ridden as players ride it (✓ finished, x crashed, s stuck, - still riding)", names + " finished",
               [&](const Setup& s) {
                 std::string out;
                 int finished = 0;
                 for (const Pattern& p : patterns) {
                   // The patterns are replayed with phone set; s itself is const, hence the copy.
                   Setup onPhone = s;
                   onPhone.phone = true;
                   Outcome o = replay(onPhone, Course::level("Level0"), p.script, 60);
                   // A crash outranks a finish, here and in the mark below: a run with both flags
                   // prints x and is not counted.
                   finished += o.finished && !o.crashed;
                   out += o.crashed ? " x " : o.finished ? " ✓ " : o.stuck ? " s " : " - ";
                 }
                 return out + fmt(" %2d/%zu", finished, patterns.size());
               });
         for (size_t i = 0; i < patterns.size(); ++i) std::printf("%2zu %s\n", i + 1, patterns[i].name.c_str());
       }},
      {"trace",
       [] {
         // RIDE_TRACE="KEYS@T ..." e.g. "U@0 L@2 l@3" (capital presses, lower case lets go)
         const char* steps = std::getenv("RIDE_TRACE");
         Script script;
         for (std::string w : split(steps ? steps : "U@0")) {
           // "L@2" splits at index 1 into the key L and the time 2; being a capital it becomes a
           // press, while "l@3" becomes a release. Any letter other than U, D or L, in either
           // case, is taken as Right.
           size_t at = w.find('@');
           char k = w[0];
           Key key = std::toupper(k) == 'U' ? Key::Up : std::toupper(k) == 'D' ? Key::Down : std::toupper(k) == 'L' ? Key::Left : Key::Right;
           float t = std::stof(w.substr(at + 1));
           script.push_back(std::isupper(k) ? press(t, key) : release(t, key));
         }
         for (int bike : gBikes)
           for (float dt : gFrameTimes) {
             // RIDE_PHONE counts as soon as it is set, even to 0.
             Setup s{bike, dt, 0, gOverrides, std::getenv("RIDE_PHONE") != nullptr};
             RideRig::Options o{s.bike, 0, s.frameTime, {}, s.bikeOverrides, {}, s.phone};
             const char* scene = std::getenv("RIDE_SCENE");
             float unused = 0;
             // RIDE_SCENE wins over RIDE_PROFILE, and with neither the ride is on the flat. The
             // lip position plays no part in a trace, so it goes into a throwaway variable.
             Course course = scene ? Course::level(scene) : courseFromEnvironment(unused, Profile::flat(600));
             std::unique_ptr<RideRig> made = RideRig::on(course, o);
             RideRig& rig = *made;
             std::printf("\n%s at %.0f fps\n   t      x     vx  pitch  front   rear   w\n", kBikeNames[bike], 1 / dt);
             // Starts again at 0 for each ride, or later rides would print nothing until they
             // passed the last one's time.
             float next = 0;
             rig.ride(std::getenv("RIDE_SECONDS") ? std::stof(std::getenv("RIDE_SECONDS")) : 6, script, [&](const Sample& f) {
               // Static, so the environment is read at the first sample and the values hold for
               // every bike and frame time.
               static const float from = std::getenv("RIDE_FROM") ? std::stof(std::getenv("RIDE_FROM")) : 0;
               static const float every = std::getenv("RIDE_EVERY") ? std::stof(std::getenv("RIDE_EVERY")) : 0.1f;
               if (f.t + 1e-4f < next || f.t < from) return;
               // Falls 1 ms short of a full step so that a frame landing slightly early through
               // rounding still prints. After a row at 2.0 with a step of 0.1, next is 2.099, and
               // a frame at 2.0999 is shown rather than passed over for the following one.
               next = f.t + every - 1e-3f;
               std::printf("%4.1f %6.1f %6.1f %6.1f %6.2f %6.2f %5.1f%s\n", f.t, f.position.x, f.velocity.x, f.pitch, f.frontLift,
                           f.rearLift, rig.bike().wheelieFactor(), f.crashed ? " crashed" : "");
             });
           }
       }},
      {"airtrace",
       [] {
         table("Left held off a 20 m ledge: turns/s in each 0.1 s after take-off", "", [](const Setup& s) {
           RideRig rig(Profile{{{-20, 0}, {90, 0}, {90.2f, -40}, {600, -40}}}, RideRig::Options{s.bike, 0, s.frameTime, {}, s.bikeOverrides, {}, s.phone});
           rig.input().setKey(Key::Up, true);
           // Asks for both: the position rules out a hop before the edge at 90, and airborne()
           // rules out a bike still touching the ground.
           rig.rideUntil(15, [](const Sample& f) { return f.position.x > 90.5f && f.airborne(); });
           rig.ride(0.25f);
           rig.input().setKey(Key::Left, true);
           // The columns count from here, the moment Left goes down, 0.25 s after the condition
           // above was met. Up stays held throughout.
           const float off = rig.now();
           rig.ride(1.5f);
           std::string out;
           // Fifteen columns. The bound is 1.45 rather than 1.5 so that rounding in the repeated +
           // 0.1 cannot add a sixteenth, which would reach past the 1.5 s ridden. Degrees gained
           // in 0.1 s divided by 36 are turns per second: 18° is 180° a second, or 0.5.
           for (float t = 0; t < 1.45f; t += 0.1f)
             out += fmt(" %5.2f", (pitchAt(rig.samples(), off + t + 0.1f) - pitchAt(rig.samples(), off + t)) / 36.f);
           return out;
         });
       }},
      {"flips",
       [] {
         float lip = 160;  // TestTrack's kicker
         Course course = courseFromEnvironment(lip);
         table("Off TestTrack's kicker, lean let go at", "back: 270° 300° 330°   front: 270° 300° 330°",
               [&](const Setup& s) {
                 std::string out;
                 for (Key k : {Key::Left, Key::Right}) {
                   out += k == Key::Left ? "back:" : "  front:";
                   // A full flip is 360°, so letting go at 270° leaves 90° to turn without the
                   // lean, and at 330° only 30°.
                   for (float at : {270.f, 300.f, 330.f}) {
                     Flip f = flipOff(s, course, lip, k, at);
                     out += fmt(" %d%s", f.backFlips + f.frontFlips, f.crashed ? "x" : "✓");
                   }
                 }
                 return out;
               });
       }},
  };
  return all;
}

}  // namespace
}  // namespace tf::ride

// ridelab [--bike N]... [--fps N]... [--set KEY=JSON]... [table ...]
int main(int argc, char** argv) {
  using namespace tf::ride;
  const auto& all = tables();
  std::vector<std::string> names;
  std::vector<int> bikes;
  std::vector<float> frameTimes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last, with no value after it, falls through to the table names and ends in
    // the "no table named" error.
    if ((a == "--bike" || a == "--fps" || a == "--set" || a == "--rider") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--bike") bikes.push_back(std::stoi(v));
      if (a == "--rider") gRider = std::stoi(v);
      if (a == "--fps") frameTimes.push_back(1.f / std::stof(v));
      if (a == "--set") {
        size_t eq = v.find('=');
        if (eq == std::string::npos) return 2;
        // Splits at the first '=', so the value may contain more of them. It has to be valid JSON:
        // KEY=90 gives a number, while a string needs its own double quotes inside the argument.
        // If a key is repeated, the last value wins.
        gOverrides[v.substr(0, eq)] = tf::Json::parse(v.substr(eq + 1));
      }
    } else {
      names.push_back(a);
    }
  }
  // Done only after all the arguments are read, so options work before or after the table names.
  if (!bikes.empty()) gBikes = bikes;
  if (!frameTimes.empty()) gFrameTimes = frameTimes;
  if (names.empty())
    for (const auto& [name, run] : all) names.push_back(name);
  // Names are looked up one at a time, so tables ahead of an unknown name have already been
  // printed when it ends the run with 2. A name given twice runs twice.
  for (const std::string& name : names) {
    auto it = all.find(name);
    if (it == all.end()) {
      std::fprintf(stderr, "no table named %s\n", name.c_str());
      return 2;
    }
    it->second();
  }
  return 0;
}
