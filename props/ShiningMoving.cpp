#include "props/ShiningMoving.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"

namespace tf {

void ShiningMoving::describe(ClassBuilder<ShiningMoving>& c) {
  c.TF_FIELD(Shine).TF_FIELD(Offset).TF_FIELD(Speed).TF_FIELD(MinDelay).TF_FIELD(MaxDelay);
}

void ShiningMoving::start() { sweep(); }

// The first sweep runs from where the scene put the glint; each later one from -Offset,
// where the finished sweep jumps back to.
void ShiningMoving::sweep() {
  Object* shine = Shine.get();
  if (!shine) return;
  float pause = runtime().random().range(MinDelay, MaxDelay);
  Tweens::of(runtime())
      .moveLocalX(*shine, Offset, Speed)
      .setEase(Ease::Linear)
      .setDelay(pause)
      .onComplete([self = Ref<ShiningMoving>(this)] {
        ShiningMoving* me = self.get();
        Object* glint = me ? me->Shine.get() : nullptr;
        if (!glint) return;
        Vec3 p = glint->transform().localPosition();
        glint->transform().setLocalPosition(Vec3(-me->Offset, p.y, p.z));
        me->sweep();
      });
}

}  // namespace tf
