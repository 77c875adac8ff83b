#include "platform/app/ScriptPlayer.h"

#include <cmath>

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace tf {

namespace {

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

bool inRange(const Json& value, const Json& want, std::string& why) {
  if (want.contains("equals")) {
    if (!nearlyEqual(value, want["equals"])) {
      why = "is " + value.dump() + ", expected " + want["equals"].dump();
      return false;
    }
    return true;
  }
  if (!value.is_number()) {
    why = "is " + value.dump() + ", expected a number";
    return false;
  }
  double v = value.get<double>();
  if (want.contains("min") && v < want["min"].get<double>()) {
    why = "is " + value.dump() + ", below the minimum " + want["min"].dump();
    return false;
  }
  if (want.contains("max") && v > want["max"].get<double>()) {
    why = "is " + value.dump() + ", above the maximum " + want["max"].dump();
    return false;
  }
  return true;
}

}  // namespace

void ScriptPlayer::fail(const ScriptStep& step, const std::string& why) {
  failed_ = true;
  failure_ = script_.file + ": step " + std::to_string(step.index) + " (at " + std::to_string(step.at) + " s): " + why;
}

void ScriptPlayer::pollInput(Runtime& runtime) {
  double now = runtime.time().unscaledTime;
  while (!finished()) {
    const ScriptStep& step = script_.steps[next_];
    if (now + 1e-9 < step.at) return;
    if (!run(runtime, step)) return;
    if (failed_) return;
    ++next_;
    logMark_ = runtime.log().lines().size();
    waitStarted_ = -1;
  }
}

bool ScriptPlayer::run(Runtime& runtime, const ScriptStep& step) {
  Scene* scene = runtime.scene();
  auto findObject = [&](const std::string& path) -> Object* {
    Object* o = scene ? scene->find(path) : nullptr;
    if (!o) fail(step, "no object at \"" + path + "\"");
    return o;
  };
  switch (step.kind) {
    case ScriptStep::Kind::Press:
    case ScriptStep::Kind::Release:
      if (!host_.setKey || !host_.setKey(step.text, step.kind == ScriptStep::Kind::Press))
        fail(step, "unknown key \"" + step.text + "\" (Up, Down, Left, Right, Escape)");
      return true;
    case ScriptStep::Kind::Tilt:
      if (host_.setTilt) host_.setTilt(step.tilt);
      return true;
    case ScriptStep::Kind::Click: {
      Object* o = findObject(step.text);
      if (!o) return true;
      std::string why = "this build has no UI to press";
      if (!host_.press || !host_.press(*o, why)) fail(step, "cannot press \"" + step.text + "\": " + why);
      return true;
    }
    case ScriptStep::Kind::Call: {
      Object* o = findObject(step.text);
      if (!o) return true;
      try {
        int n = sendMessage(*o, step.operation, step.argument.get());
        if (n == 0) fail(step, "no component of \"" + step.text + "\" has the operation " + step.operation);
      } catch (const std::exception& e) {
        fail(step, "calling " + step.operation + ": " + e.what());
      }
      return true;
    }
    case ScriptStep::Kind::WaitLog: {
      double now = runtime.time().unscaledTime;
      if (waitStarted_ < 0) waitStarted_ = now;
      if (runtime.log().contains(step.text, logMark_)) return true;
      if (now - waitStarted_ >= step.timeout) {
        fail(step, "no log line containing \"" + step.text + "\" within " + std::to_string(step.timeout) + " s");
        return true;
      }
      return false;
    }
    case ScriptStep::Kind::Expect: {
      std::string why;
      if (check(runtime, step, why))
        ++met_;
      else
        fail(step, why);
      return true;
    }
  }
  return true;
}

bool ScriptPlayer::check(Runtime& runtime, const ScriptStep& step, std::string& why) {
  const Json& e = *step.expect;
  Scene* scene = runtime.scene();
  if (e.contains("store")) {
    if (!host_.store) {
      why = "no store";
      return false;
    }
    Json all = host_.store->dump();
    for (auto it = e["store"].begin(); it != e["store"].end(); ++it) {
      Json value = all.contains(it.key()) ? all[it.key()] : Json(nullptr);
      const Json& want = it.value();
      Json range = want.is_object() ? want : Json{{"equals", want}};
      if (value.is_null() && !range.contains("equals")) value = 0;  // a missing number reads 0
      if (value.is_null()) value = want.is_string() ? Json("") : Json(0);
      std::string sub;
      if (!inRange(value, range, sub)) {
        why = "store \"" + it.key() + "\" " + sub;
        return false;
      }
    }
  }
  if (e.contains("log") && !runtime.log().contains(e["log"].get<std::string>())) {
    why = "no log line contains \"" + e["log"].get<std::string>() + "\"";
    return false;
  }
  if (e.contains("active")) {
    for (auto it = e["active"].begin(); it != e["active"].end(); ++it) {
      Object* o = scene ? scene->find(it.key()) : nullptr;
      if (!o) {
        why = "no object at \"" + it.key() + "\"";
        return false;
      }
      bool want = it.value().is_boolean() && it.value().get<bool>();
      if (o->activeInHierarchy() != want) {
        why = "\"" + it.key() + "\" is " + (want ? "hidden" : "shown") + ", expected " + (want ? "shown" : "hidden");
        return false;
      }
    }
  }
  if (e.contains("field")) {
    const Json& f = e["field"];
    std::string type = f["type"].get<std::string>(), name = f["field"].get<std::string>();
    const Component* c = nullptr;
    if (scene)
      for (Component* x : scene->components())
        if (!x->destroyPending() && x->className() == type) {
          c = x;
          break;
        }
    if (!c) {
      why = "no " + type + " in the scene";
      return false;
    }
    const FieldInfo* fi = c->classInfo()->field(name);
    if (!fi) {
      why = type + " has no field " + name;
      return false;
    }
    std::string sub;
    if (!inRange(fi->write(c), f, sub)) {
      why = type + "." + name + " " + sub;
      return false;
    }
  }
  if (e.contains("position")) {
    const Json& p = e["position"];
    std::string path = p["path"].get<std::string>();
    Object* o = scene ? scene->find(path) : nullptr;
    if (!o) {
      why = "no object at \"" + path + "\"";
      return false;
    }
    Vec3 pos = o->transform().position();
    for (int i = 0; i < 3; ++i) {
      double lo = p["min"][i].get<double>(), hi = p["max"][i].get<double>();
      if (pos[i] < lo || pos[i] > hi) {
        Json at;
        FieldCodec<Vec3>::write(pos, at);
        why = "\"" + path + "\" is at " + at.dump() + ", outside " + p["min"].dump() +
              ".." + p["max"].dump();
        return false;
      }
    }
  }
  return true;
}

}  // namespace tf
