/*
 * Holds a slider's value within its range and reports changes. Dragged or scripted values pass
 * through clampValue before they are compared or stored.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Describe.h"

namespace tf::ui {

void Slider::describe(ClassBuilder<Slider>& c) {
  c.inherit<Selectable>()
      .TF_FIELD(minValue)
      .TF_FIELD(maxValue)
      .TF_FIELD(wholeNumbers)
      .TF_FIELD(value_)
      .TF_FIELD(fillColor)
      .TF_FIELD(trackColor)
      .TF_FIELD(onValueChanged)
      .op("SetValue", &Self::setValue);
}

float Slider::clampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through std::clamp unchanged, so it becomes the low end first.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  // Rounding can leave the range: with 0 to 2.6, a value of 2.6 rounds to 3 and is brought back to
  // 2.
  if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
  return v;
}

void Slider::awake() { value_ = clampValue(value_); }

void Slider::setValue(float v) {
  float next = clampValue(v);
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(runtime(), label(), value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works too: from 10 down to 0, the value 4 gives -6 / -10 = 0.6.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

}  // namespace tf::ui
