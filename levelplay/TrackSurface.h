#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace tf {

// A piece of track: gives the object's mesh collider the very shape its MeshFilter's
// profile draws, so a ramp or a hill is authored once, as a few X-Y points.
class TrackSurface : public Component {
 public:
  TF_COMPONENT(TrackSurface);

 protected:
  void awake() override;
};

}  // namespace tf
