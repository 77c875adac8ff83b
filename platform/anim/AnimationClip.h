#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace tf {

// Up to four floats: a position, scale or Euler rotation (degrees), a colour, a
// single number, or an active flag (0 or 1).
using Sample = std::array<float, 4>;

enum class CurveTarget { Position, Rotation, Scale, Active, Property };

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  Sample value{};
};

// One animated value: a child transform's local position, rotation (Euler degrees,
// interpolated per angle so a key of 360 makes a whole turn) or scale, its active
// flag (held from key to key), or a float/colour property of one of its components.
struct Curve {
  std::string path;  // child below the animated object, "" for the object itself
  CurveTarget target = CurveTarget::Position;
  std::string component;       // class name, for CurveTarget::Property
  std::string property;        // field or accessor name, for CurveTarget::Property
  int width = 3;               // floats per key
  std::vector<Keyframe> keys;  // by time, at least one

  // Linear between keys, held before the first and after the last.
  Sample sample(float time) const;
};

// A named operation called on every component of the animated object (as
// sendMessage does) when the clip's playback passes `time`.
struct ClipEvent {
  float time = 0;  // seconds from the clip's start
  std::string operation;
  std::shared_ptr<const Json> argument;  // empty: the operation is called without one
};

// Keyframed curves played by the Animator's states and the Animation player.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;  // by time
};

// Reads a clip from its JSON form:
//   {"name": "Spin", "length": 1, "loop": true, "curves": [
//     {"path": "Wheel", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]},
//     {"path": "Body", "component": "MeshRenderer", "property": "color", "keys": [...]}]}
// property is position, rotation, scale or active without a component. Optional
// "events": [{"time": 0.5, "operation": "Shake", "argument": 2}]. The length
// defaults to the last key's time and the name to defaultName. Throws ContentError
// naming the file and the place in it.
std::shared_ptr<AnimationClip> parseClip(const Json& json, const std::string& file, const std::string& jsonPath,
                                         const std::string& defaultName);

}  // namespace tf
