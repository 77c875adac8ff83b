#pragma once
// A component with a field of every kind a content file can set, for the loader's tests and
// its fuzz target.
#include <string>
#include <vector>

#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace tf::test {
enum class Mood { Calm, Wild };
}  // namespace tf::test
TF_ENUM(tf::test::Mood, "Calm", "Wild");

namespace tf::test {

struct Stats {
  int speed = 0;
  std::string label;
  static void describeRecord(Fields<Stats>& f) { f.field("speed", &Stats::speed).field("label", &Stats::label); }
};

class Sample : public Component {
 public:
  int count = 0;
  float weight = 0;
  bool on = false;
  std::string title;
  Vec3 offset{0};
  Quat turn{1, 0, 0, 0};
  Color tint;
  Mood mood = Mood::Calm;
  ObjectRef other;
  Ref<Sample> peer;
  std::vector<ObjectRef> list;
  std::vector<float> weights;
  Stats stats;
  Asset<Template> spawn;
  int wakes = 0;                 // live state: counted by the component itself
  static inline int sLoads = 0;  // class-level: survives scene loads
  static void describe(ClassBuilder<Sample>& c) {
    c.field("count", &Sample::count)
        .field("weight", &Sample::weight)
        .field("on", &Sample::on)
        .field("title", &Sample::title)
        .field("offset", &Sample::offset)
        .field("turn", &Sample::turn)
        .field("tint", &Sample::tint)
        .field("mood", &Sample::mood)
        .field("other", &Sample::other)
        .field("peer", &Sample::peer)
        .field("list", &Sample::list)
        .field("weights", &Sample::weights)
        .field("stats", &Sample::stats)
        .field("spawn", &Sample::spawn)
        .state("wakes", &Sample::wakes)
        .staticField("loads", &Sample::sLoads);
  }

 protected:
  void awake() override {
    ++sLoads;
    ++wakes;
  }
};

}  // namespace tf::test
