#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "race/RaceControl.h"

namespace tf {

// Held as assets only: Template.h, which holds a template's JSON, is for the code that
// builds copies.
struct Template;

// The one controller of a level scene: spawns the chosen bike, hands over the controls
// after the start delay, keeps the heads-up display current and owns the run's outcome
// (revive offer, failure, completion) and the pause, restart, next and home flows. The
// bike and the props reach it as their RaceControl.
class GameManager : public Component, public RaceControl {
 public:
  TF_COMPONENT(GameManager);
  static inline Ref<GameManager> instance;
  int BikeCounter = 0;
  int LevelCounter = 0;
  int ModeCounter = 0;
  ObjectRef Player;  // root of the bike in play
  std::vector<Asset<Template>> Bikes;
  std::vector<ObjectRef> SpawnPoints;
  static inline int SpawnCount = 0;
  ObjectRef Controls;
  Ref<Camera> Maincamera;
  Asset<AudioClip> CheckPointSound;
  Asset<ui::Sprite> PickImage;
  ObjectRef ResetButton;
  ObjectRef CompletePannel;
  ObjectRef FailPannel;
  ObjectRef PausePannel;
  ObjectRef LoadingPannel;
  ObjectRef TotalScoreText;
  Ref<AudioSource> GameAudioSource;
  Ref<AudioSource> ExtraAudioSource;
  Asset<AudioClip> CoinsSounds;
  Asset<AudioClip> SuccesClip;
  Asset<AudioClip> FailClip;
  Ref<ui::Text> TotalScore;
  Ref<ui::Text> TotalLifes;
  int LifeCount = 0;
  int TotalScoreCount = 0;
  static inline int CountFail = 0;  // respawns used in this level run
  ObjectRef BackFlip;
  ObjectRef FrontFlip;
  std::vector<ObjectRef> TutorialImage;
  ObjectRef Playerpoint;  // the rider's inner body of the bike in play
  ObjectRef StartPoint;
  ObjectRef EndPoint;
  float TotalDistance = 0;   // metres
  float PlayerDistance = 0;  // metres
  Ref<ui::Slider> BikeSlider;
  bool timerCount = false;

  // Seconds from the level start until the player gets the controls.
  static constexpr float kStartDelay = 4.f;
  static constexpr float kResultDelay = 3.f;
  static constexpr float kNextDelay = 3.f;
  static constexpr float kHomeDelay = 5.f;
  static constexpr float kPausedTimeScale = 0.1f;
  // Revives offered per level run; the crash after the last one fails the level.
  static constexpr int kRevives = 3;
  static constexpr int kLastLevel = 9;
  static constexpr int kTutorialEnd = 4;  // index of the tutorial element shown at first start

  void SetPlayer();
  void RevivePannel();
  void Revive();
  void GameComplete();
  void GameFail();
  void GamePause();
  void GameResume();
  void Home();
  void GameRestart();
  void GameNext();
  void ResetPannel();
  void ControlsTutorial();

  Routine StartWorking();
  Routine CompleteWaiting();
  Routine NextLoading();
  Routine WaitingHome();
  Routine WaitingReset();
  Routine WaitingFail();

  // What the bike and the props report, and what they use of the level.
  bool ridingStarted() const override { return ridingStarted_; }
  void finishReached() override { GameComplete(); }
  void riderDown() override { RevivePannel(); }
  void respawnAtCheckpoint() override;
  Object* bikeInPlay() const override { return Player.get(); }
  void showResetButton() override;
  ObjectRef backFlipBanner() const override { return BackFlip; }
  ObjectRef frontFlipBanner() const override { return FrontFlip; }
  Ref<Camera> mainCamera() const override { return Maincamera; }
  void coinPickedUp() override;

  // True once the run has failed or been completed; neither can happen a second time.
  bool runOver() const { return runOver_; }
  int tutorialStep() const { return ImageCount; }

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void setRiding(bool riding);
  void send(const std::string& event);
  void requestInterstitial();
  void setTimeScale(float scale);
  void recentreTilt();
  void playExtra(const Asset<AudioClip>& clip);
  void readLedger();

  int n = 0;
  int ImageCount = 0;
  bool runOver_ = false;
  bool ridingStarted_ = false;  // GO: the start delay is over and the controls are the player's
};

}  // namespace tf
