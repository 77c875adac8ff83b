#pragma once

namespace tf {

class Scene;

// The run's score as the bike's flips and the coins add to it. The level's score keeper
// answers it; without one only the bike's own flip tally counts.
class ScoreSheet {
 public:
  // The score keeper of `scene`, if it has one; like RaceControl::in, never kept.
  static ScoreSheet* in(const Scene& scene);

  virtual void countBackFlip() = 0;
  virtual void countFrontFlip() = 0;
  virtual void countCoin() = 0;

 protected:
  ~ScoreSheet() = default;
};

}  // namespace tf
