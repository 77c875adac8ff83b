#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

enum class TextAlignment { Left, Center, Right };

// Text standing in the world (signs, floating scores), read from the object's
// front (+Z), centred vertically on the object; '\n' starts a new line.
class TextMesh : public Component {
 public:
  TF_COMPONENT(TextMesh);
  std::string text;
  float characterSize = 0.5f;  // height of a line, metres
  Color color{1, 1, 1, 1};
  TextAlignment alignment = TextAlignment::Center;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tf

TF_ENUM(tf::TextAlignment, "Left", "Center", "Right");
