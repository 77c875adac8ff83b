#include "levelplay/ScoreStats.h"

#include <string>

#include "levelplay/GameManager.h"
#include "levelplay/PlayerData.h"
#include "levelplay/TimerCount.h"
#include "platform/core/Runtime.h"

namespace tf {

namespace {

void show(const Ref<ui::Text>& label, int value) {
  if (ui::Text* t = label.get()) t->text = std::to_string(value);
}

}  // namespace

void ScoreStats::describe(ClassBuilder<ScoreStats>& c) {
  c.staticField("instance", &ScoreStats::instance)
      .field("LevelNumber", &ScoreStats::LevelNumber)
      .field("CoinsCount", &ScoreStats::CoinsCount)
      .field("FrontFlipCount", &ScoreStats::FrontFlipCount)
      .field("FrontFlipScore", &ScoreStats::FrontFlipScore)
      .field("BackFlipCount", &ScoreStats::BackFlipCount)
      .field("BackFlipScore", &ScoreStats::BackFlipScore)
      .field("TotalTimeCount", &ScoreStats::TotalTimeCount)
      .field("TotalTimeScore", &ScoreStats::TotalTimeScore)
      .field("TotalScore", &ScoreStats::TotalScore)
      .field("levelNumberText", &ScoreStats::levelNumberText)
      .field("FrontFlipText", &ScoreStats::FrontFlipText)
      .field("BackFlipText", &ScoreStats::BackFlipText)
      .field("TotalbackFlipScoreText", &ScoreStats::TotalbackFlipScoreText)
      .field("TotalFrontFlipScoreText", &ScoreStats::TotalFrontFlipScoreText)
      .field("TotalTimeText", &ScoreStats::TotalTimeText)
      .field("TotalTimeScoreText", &ScoreStats::TotalTimeScoreText)
      .field("TotalScoreText", &ScoreStats::TotalScoreText)
      .field("CoinsScore", &ScoreStats::CoinsScore)
      .op("SaveScore", &ScoreStats::SaveScore);
}

void ScoreStats::awake() { instance = this; }

void ScoreStats::start() {
  LevelNumber = playerdata::getInt(runtime(), playerdata::kLevels) + 1;
  fillResults();
}

void ScoreStats::update() { TotalScore = FrontFlipScore + BackFlipScore + TotalTimeScore + CoinsCount; }

void ScoreStats::fillResults() {
  if (TimerCount* timer = TimerCount::instance.get()) TotalTimeCount = static_cast<int>(timer->timeRemaining);
  show(levelNumberText, LevelNumber);
  show(FrontFlipText, FrontFlipCount);
  show(TotalFrontFlipScoreText, FrontFlipScore);
  show(BackFlipText, BackFlipCount);
  show(TotalbackFlipScoreText, BackFlipScore);
  show(TotalTimeText, TotalTimeCount);
  show(TotalTimeScoreText, TotalTimeScore);
  TotalScore = FrontFlipScore + BackFlipScore + TotalTimeScore + CoinsCount;
  if (GameManager* gm = GameManager::instance.get()) show(gm->TotalScore, TotalScore);
  show(TotalScoreText, TotalScore);
  show(CoinsScore, CoinsCount);
}

void ScoreStats::countBackFlip() {
  BackFlipCount += 1;
  BackFlipScore += 100;
}

void ScoreStats::countFrontFlip() {
  FrontFlipCount += 1;
  FrontFlipScore += 100;
}

void ScoreStats::SaveScore() {
  fillResults();
  Runtime& rt = runtime();
  playerdata::setInt(rt, playerdata::kCoins, playerdata::getInt(rt, playerdata::kCoins) + TotalScore);
}

}  // namespace tf
