#pragma once
#include "platform/core/Math.h"

namespace tf::ui {

// An axis-aligned rectangle in canvas units: x to the right, y up, origin at the
// canvas's lower-left corner (so content reads like the layouts it was drawn from).
struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static UiRect fromMinSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  UiRect intersect(const UiRect& o) const {
    UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
};

}  // namespace tf::ui
