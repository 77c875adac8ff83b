#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label drawn inside its rectangle, wrapped at the rectangle's width.
class Text : public Component {
 public:
  TF_COMPONENT(Text);
  std::string text;
  float fontSize = 40;  // canvas units (the reference screen is 1080 tall)
  Color color{0.12f, 0.12f, 0.14f, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool raycastTarget = false;  // labels let touches through to the button beneath
};

}  // namespace tf::ui

TF_ENUM(tf::ui::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
        "LowerLeft", "LowerCenter", "LowerRight");
