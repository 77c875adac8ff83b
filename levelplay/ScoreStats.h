#pragma once
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "race/ScoreSheet.h"

namespace tf {

// The run's scoring: coins, front and back flips and the time bonus. Saving the score
// fills the result panel and pays the run's total into the coin balance. The bike and
// the coins reach it as their ScoreSheet.
class ScoreStats : public Component, public ScoreSheet {
 public:
  TF_COMPONENT(ScoreStats);
  static inline Ref<ScoreStats> instance;
  int LevelNumber = 0;  // shown on the result panel: the stored level plus 1
  int CoinsCount = 0;   // 10 per coin picked up
  int FrontFlipCount = 0;
  int FrontFlipScore = 0;
  int BackFlipCount = 0;
  int BackFlipScore = 0;
  int TotalTimeCount = 0;  // whole seconds ridden at the last saving
  int TotalTimeScore = 0;
  int TotalScore = 0;
  Ref<ui::Text> levelNumberText;
  Ref<ui::Text> FrontFlipText;
  Ref<ui::Text> BackFlipText;
  Ref<ui::Text> TotalbackFlipScoreText;
  Ref<ui::Text> TotalFrontFlipScoreText;
  Ref<ui::Text> TotalTimeText;
  Ref<ui::Text> TotalTimeScoreText;
  Ref<ui::Text> TotalScoreText;
  Ref<ui::Text> CoinsScore;

  // Fills the result panel and adds the run's total score to "Coins".
  void SaveScore();

  // 100 points a flip, 10 a coin.
  void countBackFlip() override;
  void countFrontFlip() override;
  void countCoin() override { CoinsCount += 10; }

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  // Everything SaveScore does except paying: at level start the panel is filled, but
  // nothing has been earned yet, so nothing is paid.
  void fillResults();
};

}  // namespace tf
