#pragma once
#include "platform/core/Ref.h"

namespace tf {

class Camera;
class Scene;

// What the bike and the props tell the level they ride in, and the few things of the
// level they use. The level's controller answers it; a bare track has none, and then
// the bike rides on without banners, revives or a finish.
class RaceControl {
 public:
  // The controller of `scene`, if it has one. Look it up where it is needed and do not
  // keep it: the controller goes with its scene.
  static RaceControl* in(const Scene& scene);
  // Whether riding has begun in `scene`: from GO on, or at once on a bare track that has
  // no level controller and so no GO to wait for.
  static bool goGiven(const Scene& scene);

  // Whether the controls have been handed over (GO): before, the bike takes no input.
  virtual bool ridingStarted() const = 0;
  // The rider touched the finish.
  virtual void finishReached() = 0;
  // Each frame the rider lies thrown off: the level offers a revive, or fails the run
  // when none is left.
  virtual void riderDown() = 0;
  // The revive: a fresh bike at the last checkpoint taken becomes the bike in play,
  // when one can be made.
  virtual void respawnAtCheckpoint() = 0;
  virtual Object* bikeInPlay() const = 0;
  // The revive offer's button, shown again a while after the bike was set upright.
  virtual void showResetButton() = 0;
  // The banners a counted flip shows for a moment.
  virtual ObjectRef backFlipBanner() const = 0;
  virtual ObjectRef frontFlipBanner() const = 0;
  // The camera the view volumes change.
  virtual Ref<Camera> mainCamera() const = 0;
  // A coin was picked up (its sound; the score sheet counts it).
  virtual void coinPickedUp() = 0;

 protected:
  ~RaceControl() = default;
};

}  // namespace tf
