#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace tf {

class RigidBody;

// How a level moves the opponent, whose controller applies no drive: from GO on, a
// point travels the path `Points` at `Speed` m/s and every body of the opponent is towed
// along X towards it, a spring (`Stiffness`, 1/s²) with a damper (`Damping`, 1/s) on the
// frame's lag behind the point. Height is left to the ground and gravity, so the bike
// rides over what lies under the path; at the last point it comes to a stop.
class PathCarrier : public Component {
 public:
  TF_COMPONENT(PathCarrier);
  ObjectRef Opponent;  // the opponent bike's root
  std::vector<Vec3> Points;
  float Speed = 10;
  float Stiffness = 4;
  float Damping = 4;
  float Travelled = 0;  // metres of the path the point has covered

  // Where the travelling point is after `metres` along the path.
  Vec3 pointAt(float metres) const;

 protected:
  void start() override;
  void fixedUpdate() override;

 private:
  bool started();

  std::vector<Ref<RigidBody>> bodies_;  // every body of the opponent, gathered once
  Ref<RigidBody> frame_;
  bool go_ = false;
};

}  // namespace tf
