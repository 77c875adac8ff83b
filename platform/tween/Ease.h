#pragma once
#include "platform/core/EnumNames.h"

namespace tf {

// The easing curves a tween can follow; the curves themselves come from tweeny.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t in 0..1. Back and elastic curves overshoot
// (the result leaves 0..1 on the way); every curve starts at 0 and ends at 1.
float applyEase(Ease ease, float t);

}  // namespace tf

TF_ENUM(tf::Ease, "Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart",
        "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InSine", "OutSine", "InOutSine", "InExpo",
        "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack", "InElastic",
        "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce");
