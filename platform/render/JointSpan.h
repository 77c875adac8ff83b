#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// Stands in for a strip skinned to two joints. After the frame's updates it puts its
// object midway between `start` and `end`, turns the object's X axis along the line
// between them and scales X to their distance, so a centred 1 m strip (the "Quad"
// primitive) spans exactly from joint to joint. The strip turns about that line to
// face the main camera, so it never shows its edge. Its width is the object's own Y
// scale times the mean Y scale of the two joints, as a skinned strip narrows where
// its joints are scaled down.
class JointSpan : public Component {
 public:
  TF_COMPONENT(JointSpan);
  ObjectRef start;
  ObjectRef end;

  // Places the object now (lateUpdate does it every frame).
  void span();

 protected:
  void awake() override;
  void lateUpdate() override { span(); }

 private:
  float width_ = 1;  // the object's own Y scale, before the joints narrow it
};

}  // namespace tf
