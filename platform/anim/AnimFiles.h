#pragma once
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace tf {

class Runtime;

// Controller and clip files under the content folder ("animators/Camera.json",
// "animators/Spin.clip.json"). Clips named by a controller go through the runtime's
// asset cache, so several controllers share one clip. Throw ContentError or
// std::runtime_error naming the file and what is wrong.
std::shared_ptr<AnimatorController> loadController(Runtime& runtime, const std::string& path);
std::shared_ptr<AnimationClip> loadClip(Runtime& runtime, const std::string& path);

// "animators/Spin.clip.json" -> "Spin": a clip's name when its file gives none.
std::string clipNameFromPath(const std::string& path);

}  // namespace tf
