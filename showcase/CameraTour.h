#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace tf {

// One place the tour stops at: where the camera stands and what it looks at.
struct TourStop {
  TF_RECORD(TourStop);
  std::string name;
  Vec3 position{0, 0, 0};  // world, metres
  Vec3 lookAt{0, 0, -1};   // world point, metres
  float fieldOfView = 0;   // degrees; 0 keeps the camera's own
};

// The sandbox's camera operator: tweens its object (the camera) from stop to stop,
// position, heading and field of view together, holds at each for a moment and logs
// every arrival. The UI panel steers it through the named operations.
class CameraTour : public Component {
 public:
  TF_COMPONENT(CameraTour);
  std::vector<TourStop> stops;
  float travelSeconds = 4;  // per leg at pace 1, scaled time
  float holdSeconds = 1.5f;
  float pace = 1;           // legs take travelSeconds / pace
  bool loop = true;         // after the last stop, back to the first
  bool touring = true;
  Ease ease = Ease::InOutQuad;
  int arrivals = 0;  // stops reached since the tour began

  void Next();          // straight on to the stop after the one ahead
  void GoTo(int stop);  // straight to that stop (index into stops)
  void SetTouring(bool on);  // off: the camera stays where it is
  void SetPace(float factor);

  // The stop the camera stands at or is travelling to.
  int heading() const { return heading_; }

 protected:
  void start() override;
  void onDisable() override;  // also when the tour is destroyed: its tweens end with it
  void onEnable() override;

 private:
  bool valid();
  void travelTo(int stop);
  void arrive();
  void halt();
  void resume();
  Routine holdThenGo();
  int after(int stop) const { return (stop + 1) % static_cast<int>(stops.size()); }

  Tween move_, turn_, zoom_;
  RoutineId hold_{};
  int heading_ = 0;
  bool travelling_ = false;  // a leg began and has not arrived (it may be halted)
  bool begun_ = false;
  bool broken_ = false;
};

}  // namespace tf
