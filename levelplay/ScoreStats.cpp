/*
 * Keeps the score of a run and puts it on the result panel. Flip and coin calls raise the
 * counters, each update adds them up anew, and one fill routine copies counters and clock into the
 * labels, both at level start and on saving. Saving also pays the total into the stored coins, and
 * it pays again on each call.
 */
#include "levelplay/ScoreStats.h"

#include <string>

#include "levelplay/GameManager.h"
#include "levelplay/PlayerData.h"
#include "levelplay/TimerCount.h"
#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

void show(const Ref<ui::Text>& label, int value) {
  if (ui::Text* t = label.get()) t->text = std::to_string(value);
}

// Scene-set scores can be anything, so the sum saturates rather than overflows.
int total(const ScoreStats& s) {
  // With 200 for front flips, 100 for back flips, no time score and 30 for coins, the total is
  // 330.
  return addSaturated(addSaturated(addSaturated(s.FrontFlipScore, s.BackFlipScore), s.TotalTimeScore),
                      s.CoinsCount);
}

}  // namespace

void ScoreStats::describe(ClassBuilder<ScoreStats>& c) {
  c.TF_STATIC(instance)
      .TF_STATE(LevelNumber)
      .TF_FIELD(CoinsCount)
      .TF_FIELD(FrontFlipCount)
      .TF_FIELD(FrontFlipScore)
      .TF_FIELD(BackFlipCount)
      .TF_FIELD(BackFlipScore)
      .TF_STATE(TotalTimeCount)
      .TF_FIELD(TotalTimeScore)
      .TF_STATE(TotalScore)
      .TF_FIELD(levelNumberText)
      .TF_FIELD(FrontFlipText)
      .TF_FIELD(BackFlipText)
      .TF_FIELD(TotalbackFlipScoreText)
      .TF_FIELD(TotalFrontFlipScoreText)
      .TF_FIELD(TotalTimeText)
      .TF_FIELD(TotalTimeScoreText)
      .TF_FIELD(TotalScoreText)
      .TF_FIELD(CoinsScore)
      .TF_OP(SaveScore);
}

void ScoreStats::awake() { instance = this; }

void ScoreStats::start() {
  LevelNumber = playerdata::getInt(runtime(), playerdata::kLevels) + 1;
  fillResults();
}

void ScoreStats::update() { TotalScore = total(*this); }

void ScoreStats::fillResults() {
  // The cast drops the fraction: 75.9 seconds shows as 75. Without a clock the earlier count
  // stays.
  if (TimerCount* timer = TimerCount::instance.get()) TotalTimeCount = static_cast<int>(timer->timeRemaining);
  show(levelNumberText, LevelNumber);
  show(FrontFlipText, FrontFlipCount);
  show(TotalFrontFlipScoreText, FrontFlipScore);
  show(BackFlipText, BackFlipCount);
  show(TotalbackFlipScoreText, BackFlipScore);
  show(TotalTimeText, TotalTimeCount);
  show(TotalTimeScoreText, TotalTimeScore);
  TotalScore = total(*this);
  if (GameManager* gm = GameManager::instance.get()) show(gm->TotalScore, TotalScore);
  show(TotalScoreText, TotalScore);
  show(CoinsScore, CoinsCount);
}

void ScoreStats::countBackFlip() {
  // The count only feeds the panel; the total is built from the score.
  BackFlipCount += 1;
  BackFlipScore += 100;
}

void ScoreStats::countFrontFlip() {
  FrontFlipCount += 1;
  FrontFlipScore += 100;
}

void ScoreStats::SaveScore() {
  // Comes first because it renews TotalScore, which the payment below adds to the balance.
  fillResults();
  Runtime& rt = runtime();
  // A balance past the int's range stays at its end instead of wrapping to a debt.
  playerdata::setInt(rt, playerdata::kCoins, addSaturated(playerdata::getInt(rt, playerdata::kCoins), TotalScore));
}

}  // namespace tf
