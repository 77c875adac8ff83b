/*
 * Turns a clip's JSON into keyframed curves and timed events, and evaluates a curve at a given
 * time. parseClip walks the object and hands each curve to readCurve, which settles the curve's
 * target before reading its keys, because the target decides which values readValue accepts. A
 * JsonPlace is passed down alongside the data, so a failure can name the element it happened in.
 * The checks made while reading, at least one key per curve and strictly rising times, are what
 * Curve::sample builds its search on.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/content/JsonPlace.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"

namespace tf {

Sample Curve::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // With both ends handled above, a numeric time lies strictly between the first and last key, so
  // next is neither begin nor end and next - 1 exists. With keys at 0, 1 and 3 and a time of 1,
  // next is the key at 3 and a is the key at 1.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  if (target == CurveTarget::Active) return a.value;
  float span = b.time - a.time;
  // For keys at 1 and 3 and a time of 1.5, f is 0.5 / 2 = 0.25, so values of 10 and 20 give 12.5.
  float f = span > 0 ? (time - a.time) / span : 1.f;
  Sample out{};
  // All four floats are blended whatever the curve's width; readValue leaves the unused ones at 0
  // in each key, so they stay 0.
  for (int i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

namespace {

// A named component wins over the built-in names: "position" together with a component means that
// component's own property, and the name is not checked here. The function has no return after the
// last test because fail throws.
CurveTarget targetNamed(const std::string& property, bool hasComponent, const JsonPlace& w) {
  if (hasComponent) return CurveTarget::Property;
  if (property == "position") return CurveTarget::Position;
  if (property == "rotation") return CurveTarget::Rotation;
  if (property == "scale") return CurveTarget::Scale;
  if (property == "active") return CurveTarget::Active;
  w.fail("unknown property \"" + property +
         "\"; expected position, rotation, scale or active, or a \"component\" whose property it is");
}

// Returns how many floats the value filled, so that readCurve can hold all keys of a curve to one
// width.
int readValue(const Json& j, CurveTarget target, Sample& out, const JsonPlace& w) {
  out = {};
  if (target == CurveTarget::Active) {
    if (!j.is_boolean()) w.fail("expected true or false, got " + jsonTypeName(j));
    out[0] = j.get<bool>() ? 1.f : 0.f;
    return 1;
  }
  if (j.is_number()) {
    if (target != CurveTarget::Property) w.fail("expected [x, y, z], got a number");
    out[0] = j.get<float>();
    return 1;
  }
  // A colour written as a string always counts as four floats, so a curve whose first key is such
  // a string refuses a later key of [1, 0, 0].
  if (j.is_string() && target == CurveTarget::Property) {
    Color c;
    NullFieldReader none;
    try {
      FieldCodec<Color>::read(j, c, none);
    } catch (const FieldError& e) {
      // The codec's error is raised again through w, which adds the place of the value in the
      // file.
      w.fail(e.what());
    }
    out = {c.r, c.g, c.b, c.a};
    return 4;
  }
  if (!j.is_array() || j.empty() || j.size() > 4)
    w.fail("expected a number or a list of 1 to 4 numbers, got " + jsonTypeName(j));
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) w.at(i).fail("expected a number, got " + jsonTypeName(j[i]));
    out[i] = j[i].get<float>();
  }
  int width = static_cast<int>(j.size());
  // Transform targets need exactly three numbers, while a component's property may have one to
  // four: [1, 2] is a valid key there, with width 2.
  if (target != CurveTarget::Property && width != 3) w.fail("expected [x, y, z]");
  return width;
}

Curve readCurve(const Json& j, const JsonPlace& w) {
  if (!j.is_object()) w.fail("expected a curve object, got " + jsonTypeName(j));
  Curve c;
  if (j.contains("path")) {
    if (!j["path"].is_string()) w.at("path").fail("expected a child path, got " + jsonTypeName(j["path"]));
    c.path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string())
    w.at("property").fail("expected the animated property's name");
  c.property = j["property"].get<std::string>();
  bool hasComponent = j.contains("component");
  if (hasComponent) {
    if (!j["component"].is_string()) w.at("component").fail("expected a component class name");
    c.component = j["component"].get<std::string>();
  }
  c.target = targetNamed(c.property, hasComponent, w.at("property"));
  // An empty list has to be refused here, because parseClip reads keys.back() of the finished
  // curve without a test.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    w.at("keys").fail("expected a list of at least one key");
  const Json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    JsonPlace kw = w.at("keys").at(i);
    const Json& k = keys[i];
    if (!k.is_object() || !k.contains("time") || !k.contains("value"))
      kw.fail("expected {\"time\": seconds, \"value\": ...}");
    if (!k["time"].is_number()) kw.at("time").fail("expected seconds, got " + jsonTypeName(k["time"]));
    Keyframe key;
    key.time = k["time"].get<float>();
    if (!std::isfinite(key.time) || key.time < 0) kw.at("time").fail("expected a time of 0 s or more");
    // Equal times are refused too, so a sudden jump in a linear curve is written as two keys a
    // little apart.
    if (!c.keys.empty() && key.time <= c.keys.back().time) kw.at("time").fail("keys must be in increasing time");
    int width = readValue(k["value"], c.target, key.value, kw.at("value"));
    if (i == 0)
      c.width = width;
    else if (width != c.width)
      kw.at("value").fail("expected " + std::to_string(c.width) + " numbers like the first key");
    c.keys.push_back(key);
  }
  return c;
}

}  // namespace

std::shared_ptr<AnimationClip> parseClip(const Json& json, const std::string& file, const std::string& jsonPath,
                                         const std::string& defaultName) {
  // The place starts at jsonPath, not at the root, so a clip written inside a controller's state
  // reports errors by its position in that controller.
  JsonPlace w{file, jsonPath};
  if (!json.is_object()) w.fail("expected a clip object, got " + jsonTypeName(json));
  auto clip = std::make_shared<AnimationClip>();
  clip->name = defaultName;
  if (json.contains("name")) {
    if (!json["name"].is_string()) w.at("name").fail("expected a name");
    clip->name = json["name"].get<std::string>();
  }
  if (json.contains("loop")) {
    if (!json["loop"].is_boolean()) w.at("loop").fail("expected true or false");
    clip->loop = json["loop"].get<bool>();
  }
  if (!json.contains("curves") || !json["curves"].is_array()) w.at("curves").fail("expected a list of curves");
  const Json& curves = json["curves"];
  float lastKey = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    clip->curves.push_back(readCurve(curves[i], w.at("curves").at(i)));
    lastKey = std::max(lastKey, clip->curves.back().keys.back().time);
  }
  if (json.contains("events")) {
    const Json& events = json["events"];
    if (!events.is_array()) w.at("events").fail("expected a list of events");
    for (size_t i = 0; i < events.size(); ++i) {
      JsonPlace ew = w.at("events").at(i);
      const Json& e = events[i];
      if (!e.is_object() || !e.contains("time") || !e.contains("operation"))
        ew.fail("expected {\"time\": seconds, \"operation\": name}");
      if (!e["time"].is_number() || !std::isfinite(e["time"].get<float>()) || e["time"].get<float>() < 0)
        ew.at("time").fail("expected a time of 0 s or more");
      if (!e["operation"].is_string() || e["operation"].get<std::string>().empty())
        ew.at("operation").fail("expected an operation name");
      // A missing argument and an explicit null end up the same: the event's pointer stays empty.
      const Json argument = e.value("argument", Json());
      ClipEvent ev{e["time"].get<float>(), e["operation"].get<std::string>(),
                   argument.is_null() ? nullptr : std::make_shared<const Json>(argument)};
      // Unlike keys, events may share a time; two at 0.5 are both kept, in file order.
      if (!clip->events.empty() && ev.time < clip->events.back().time) ew.at("time").fail("events must be in time order");
      lastKey = std::max(lastKey, ev.time);
      clip->events.push_back(std::move(ev));
    }
  }
  // Events count towards the default length as well as keys: curves ending at 1 and 1.5 with an
  // event at 2 give 2. A "length" in the file replaces this even when it is shorter, and playback
  // then wraps or stops before the later keys.
  clip->length = lastKey;
  if (json.contains("length")) {
    const Json& l = json["length"];
    if (!l.is_number() || !std::isfinite(l.get<float>()) || l.get<float>() < 0)
      w.at("length").fail("expected a length of 0 s or more");
    clip->length = l.get<float>();
  }
  return clip;
}

}  // namespace tf
