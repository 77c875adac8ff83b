/*
 * Plays a parsed script against the running game, from the input step of each frame. pollInput
 * runs the due steps in order, run carries one out through the host's callbacks, the scene or the
 * log, and check judges an expectation. A failure is recorded and leaves the script at that step,
 * and the main loop then ends the run. Between frames, next_ holds the place in the script, while
 * logMark_ and waitStarted_ serve a waitLog step that is still waiting.
 */
#include "platform/app/ScriptPlayer.h"

#include <cmath>

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

namespace {

// The tolerance scales with b, the expected value, and never drops below 1e-4: against 1000 a
// value may be off by 0.1, against 0 by 0.0001. Lists recurse; texts, booleans and objects need
// exact equality.
bool nearlyEqual(const Json& a, const Json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    return std::abs(x - y) <= 1e-4 * std::max(1.0, std::abs(y));
  }
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!nearlyEqual(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

// On failure `why` gets the tail of a sentence, such as "is 3, below the minimum 5.0", and the
// caller puts the name in front. Bounds are inclusive but have no tolerance: 4.99999 equals 5 yet
// fails a minimum of 5.
bool inRange(const Json& value, const ScriptRange& want, std::string& why) {
  if (want.equals) {
    if (!nearlyEqual(value, *want.equals)) {
      why = "is " + value.dump() + ", expected " + want.equals->dump();
      return false;
    }
    return true;
  }
  if (!value.is_number()) {
    why = "is " + value.dump() + ", expected a number";
    return false;
  }
  const double v = value.get<double>();
  if (want.min && v < *want.min) {
    why = "is " + value.dump() + ", below the minimum " + Json(*want.min).dump();
    return false;
  }
  if (want.max && v > *want.max) {
    why = "is " + value.dump() + ", above the maximum " + Json(*want.max).dump();
    return false;
  }
  return true;
}

}  // namespace

// Only records the failure; the caller must still return, and pollInput checks failed_ afterwards.
void ScriptPlayer::fail(const ScriptStep& step, const std::string& why) {
  failed_ = true;
  failure_ = script_.file + ": step " + std::to_string(step.index) + " (at " + std::to_string(step.at) + " s): " + why;
}

void ScriptPlayer::pollInput(Runtime& runtime) {
  double now = runtime.time().unscaledTime;
  while (!finished()) {
    const ScriptStep& step = script_.steps[next_];
    // Summed frame times can land a hair under the step's time; the margin keeps rounding from
    // delaying the step by a frame.
    if (now + 1e-9 < step.at) return;
    // False means a waitLog is still waiting: next_ stays put and the same step is tried again
    // next frame.
    if (!run(runtime, step)) return;
    if (failed_) return;
    ++next_;
    // Moved on once a step is done, so a waitLog cannot be satisfied by a line from before that
    // point.
    logMark_ = runtime.log().lines().size();
    waitStarted_ = -1;
  }
}

// Returns true once the step is settled, even by failing, and false only while a waitLog has
// neither found its line nor timed out.
bool ScriptPlayer::run(Runtime& runtime, const ScriptStep& step) {
  Scene* scene = runtime.scene();
  // Records the failure itself, so a caller that gets null just returns true. Having no scene
  // counts as having no such object.
  auto findObject = [&](const std::string& path) -> Object* {
    Object* o = scene ? scene->find(path) : nullptr;
    if (!o) fail(step, "no object at \"" + path + "\"");
    return o;
  };
  if (const auto* key = std::get_if<script::Key>(&step.action)) {
    if (!host_.setKey || !host_.setKey(key->name, key->down))
      fail(step, "unknown key \"" + key->name + "\" (Up, Down, Left, Right, Escape)");
  } else if (const auto* tilt = std::get_if<script::Tilt>(&step.action)) {
    if (host_.setTilt) host_.setTilt(tilt->x);
  } else if (const auto* click = std::get_if<script::Click>(&step.action)) {
    Object* o = findObject(click->path);
    if (!o) return true;
    std::string why = "this build has no UI to press";
    if (!host_.press || !host_.press(*o, why)) fail(step, "cannot press \"" + click->path + "\": " + why);
  } else if (const auto* call = std::get_if<script::Call>(&step.action)) {
    Object* o = findObject(call->path);
    if (!o) return true;
    // An exception from the operation becomes a failure naming this step instead of escaping from
    // the frame.
    try {
      int n = sendMessage(*o, call->operation, call->argument.get());
      if (n == 0) fail(step, "no component of \"" + call->path + "\" has the operation " + call->operation);
    } catch (const std::exception& e) {
      fail(step, "calling " + call->operation + ": " + e.what());
    }
  } else if (const auto* wait = std::get_if<script::WaitLog>(&step.action)) {
    double now = runtime.time().unscaledTime;
    // The timeout runs from the first try, not from step.at: a 30 s wait first tried at 5.2 s
    // fails in the first frame at or after 35.2 s. The log is searched before the clock is tested,
    // so a line arriving in that last frame still counts.
    if (waitStarted_ < 0) waitStarted_ = now;
    if (runtime.log().contains(wait->text, logMark_)) return true;
    if (now - waitStarted_ >= wait->timeout) {
      fail(step, "no log line containing \"" + wait->text + "\" within " + std::to_string(wait->timeout) + " s");
      return true;
    }
    return false;
  } else {
    std::string why;
    if (check(runtime, std::get<script::Expect>(step.action), why))
      ++met_;
    else
      fail(step, why);
  }
  return true;
}

// Parts left out of the expectation pass, and the first mismatch ends the check with its reason in
// `why`.
bool ScriptPlayer::check(Runtime& runtime, const script::Expect& e, std::string& why) {
  Scene* scene = runtime.scene();
  if (!e.store.empty()) {
    if (!host_.store) {
      why = "no store";
      return false;
    }
    const Json all = host_.store->dump();
    for (const auto& stored : e.store) {
      // So a key never stored passes {"max": 0} and fails {"min": 1}.
      Json value = all.contains(stored.key) ? all[stored.key] : Json(nullptr);
      // A missing key reads as the store's default of the kind expected.
      if (value.is_null()) value = stored.range.equals && stored.range.equals->is_string() ? Json("") : Json(0);
      std::string sub;
      if (!inRange(value, stored.range, sub)) {
        why = "store \"" + stored.key + "\" " + sub;
        return false;
      }
    }
  }
  // Unlike a waitLog, this passes no mark and does not wait: the line has to be there already.
  if (e.log && !runtime.log().contains(*e.log)) {
    why = "no log line contains \"" + *e.log + "\"";
    return false;
  }
  for (const auto& active : e.active) {
    Object* o = scene ? scene->find(active.path) : nullptr;
    // A missing object fails even when the script expects it hidden.
    if (!o) {
      why = "no object at \"" + active.path + "\"";
      return false;
    }
    if (o->activeInHierarchy() != active.shown) {
      why = "\"" + active.path + "\" is " + (active.shown ? "hidden" : "shown") + ", expected " +
            (active.shown ? "shown" : "hidden");
      return false;
    }
  }
  if (e.field) {
    const auto& f = *e.field;
    // The first component with exactly this class name decides; one awaiting destruction is
    // skipped, so it cannot answer for its replacement.
    const Component* c = nullptr;
    if (scene)
      for (Component* x : scene->components())
        if (!x->destroyPending() && x->className() == f.type) {
          c = x;
          break;
        }
    if (!c) {
      why = "no " + f.type + " in the scene";
      return false;
    }
    const FieldInfo* fi = c->classInfo()->field(f.field);
    if (!fi) {
      why = f.type + " has no field " + f.field;
      return false;
    }
    std::string sub;
    // The field is compared in its JSON form, under the same rules as a stored value.
    if (!inRange(fi->write(c), f.range, sub)) {
      why = f.type + "." + f.field + " " + sub;
      return false;
    }
  }
  if (e.position) {
    const auto& p = *e.position;
    Object* o = scene ? scene->find(p.path) : nullptr;
    if (!o) {
      why = "no object at \"" + p.path + "\"";
      return false;
    }
    Vec3 pos = o->transform().position();
    // Each axis must lie within its own inclusive bounds; one axis outside is enough to fail, and
    // the message shows the whole position.
    for (int i = 0; i < 3; ++i) {
      if (pos[i] < p.min[static_cast<size_t>(i)] || pos[i] > p.max[static_cast<size_t>(i)]) {
        Json at;
        FieldCodec<Vec3>::write(pos, at);
        why = "\"" + p.path + "\" is at " + at.dump() + ", outside " + Json(p.min).dump() + ".." + Json(p.max).dump();
        return false;
      }
    }
  }
  return true;
}

}  // namespace tf
