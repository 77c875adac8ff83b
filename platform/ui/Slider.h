#pragma once
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

// A value between minValue and maxValue, dragged along the slider's width. Every
// value it takes is clamped to the range (whole numbers when asked); a change calls
// onValueChanged with the new value, setting the same value again calls nothing.
class Slider : public Selectable {
 public:
  TF_COMPONENT(Slider);
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Color fillColor{0.98f, 0.62f, 0.1f, 1};
  Color trackColor{0.36f, 0.38f, 0.44f, 1};  // readable on dark and light panels alike
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = clampValue(v); }
  float normalizedValue() const;
  void setNormalizedValue(float t);
  float clampValue(float v) const;

 protected:
  void awake() override;  // a value from content outside the range is clamped

 private:
  float value_ = 0;
};

}  // namespace tf::ui
