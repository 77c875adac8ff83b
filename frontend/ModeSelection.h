#pragma once
#include <string>
#include <vector>

#include "platform/core/FieldInfo.h"
#include "platform/core/Ref.h"

namespace tf {

// One game mode of the level chooser: its panel of level buttons and the mark of its
// tab that shows while it is the chosen one. Each level button has a picture and a
// button, and at least two children: its lock (child 0) and what shows once it is
// unlocked (child 1).
struct ModeSelection {
  TF_RECORD(ModeSelection);
  std::string ModeName;
  ObjectRef LevelsPannel;
  ObjectRef ModeButton;
  std::vector<ObjectRef> Levels;  // in level order
};

}  // namespace tf
