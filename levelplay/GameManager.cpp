/*
 * Runs a level from the spawn to its outcome. awake() publishes `instance` and reads the chosen
 * level and bike from the store, start() spawns the bike, and SetPlayer() ties the camera and the
 * distance display to it; a respawn comes back through SetPlayer() too. Crash and finish reports
 * lead to GameFail or GameComplete, and runOver_ lets only the first outcome count. CountFail is
 * static and outlives the scene, so it is cleared when a run starts and when it ends. Delayed
 * steps are routines that wait in scaled time, so Home and GameNext restore the time scale before
 * starting theirs.
 */
#include "levelplay/GameManager.h"

#include <string>

#include "bike/Motorcycle_Controller.h"
#include "levelplay/Checkpoint.h"
#include "levelplay/PlayerData.h"
#include "levelplay/ScoreStats.h"
#include "levelplay/TimerCount.h"
#include "platform/content/Template.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "props/SmoothFollow.h"
#include "platform/ads/FullScreenGate.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"

namespace tf {

namespace {

// An empty reference is skipped, so callers can show and hide panels that a scene leaves unset
// without checking first.
void setShown(const ObjectRef& o, bool shown) {
  if (Object* obj = o.get()) obj->setActive(shown);
}

// Null for a negative index or one past the end, so a short TutorialImage list ends the tutorial
// instead of being read outside its bounds.
const ObjectRef* element(const std::vector<ObjectRef>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// The unlock rule of a completed level; returns the line the log keeps of it.
std::string unlockNextLevel(Runtime& rt, int levelCounter) {
  const int unlocked = playerdata::getInt(rt, playerdata::kLevelsUnlock);
  // Only completing the newest unlocked level opens another: with 3 unlocked, finishing level 3
  // stores 4, while replaying level 2 changes nothing. The second test is the upper limit: once
  // the stored level is 9, nothing more is unlocked.
  if (levelCounter == unlocked && playerdata::getInt(rt, playerdata::kLevels) <= GameManager::kLastLevel - 1) {
    playerdata::setInt(rt, playerdata::kLevelsUnlock, unlocked + 1);
    return "Levls unlock" + std::to_string(unlocked + 1);
  }
  return "Yolo";
}

}  // namespace

void GameManager::describe(ClassBuilder<GameManager>& c) {
  c.TF_STATIC(instance)
      .TF_STATE(BikeCounter)
      .TF_STATE(LevelCounter)
      .TF_FIELD(ModeCounter)
      .TF_STATE(Player)
      .TF_FIELD(Bikes)
      .TF_FIELD(SpawnPoints)
      .TF_STATIC(SpawnCount)
      .TF_FIELD(Controls)
      .TF_FIELD(Maincamera)
      .TF_FIELD(CheckPointSound)
      .TF_FIELD(PickImage)
      .TF_FIELD(ResetButton)
      .TF_FIELD(CompletePannel)
      .TF_FIELD(FailPannel)
      .TF_FIELD(PausePannel)
      .TF_FIELD(LoadingPannel)
      .TF_FIELD(TotalScoreText)
      .TF_FIELD(GameAudioSource)
      .TF_FIELD(ExtraAudioSource)
      .TF_FIELD(CoinsSounds)
      .TF_FIELD(SuccesClip)
      .TF_FIELD(FailClip)
      .TF_FIELD(TotalScore)
      .TF_FIELD(TotalLifes)
      .TF_FIELD(LifeCount)
      .TF_STATE(TotalScoreCount)
      .TF_STATIC(CountFail)
      .TF_FIELD(BackFlip)
      .TF_FIELD(FrontFlip)
      .TF_FIELD(TutorialImage)
      .TF_STATE(Playerpoint)
      .TF_FIELD(StartPoint)
      .TF_FIELD(EndPoint)
      .TF_STATE(TotalDistance)
      .TF_STATE(PlayerDistance)
      .TF_FIELD(BikeSlider)
      .TF_FIELD(timerCount)
      .TF_OP(SetPlayer)
      .TF_OP(RevivePannel)
      .TF_OP(Revive)
      .TF_OP(GameComplete)
      .TF_OP(GameFail)
      .TF_OP(GamePause)
      .TF_OP(GameResume)
      .TF_OP(Home)
      .TF_OP(GameRestart)
      .TF_OP(GameNext)
      .TF_OP(ResetPannel)
      .TF_OP(ControlsTutorial);
}

// ---- level start ------------------------------------------------------------------

void GameManager::awake() {
  // Set this early because the checkpoints look the controller up in their own start().
  instance = this;
  // Read here as well as at start: the checkpoints take the chosen bike from BikeCounter
  // when they start, and they must not depend on starting after this controller.
  readLedger();
}

void GameManager::readLedger() {
  LevelCounter = playerdata::getInt(runtime(), playerdata::kLevels);
  BikeCounter = playerdata::getInt(runtime(), playerdata::kSelectedBike);
}

void GameManager::start() {
  // Every level run gets its full set of revives, whatever happened in the level before.
  CountFail = 0;
  runOver_ = false;
  setRiding(true);

  // The first start shows the controls at once, ahead of the start delay. The flag is written
  // straight away, so leaving the level halfway does not bring the tutorial back.
  if (playerdata::getInt(runtime(), playerdata::kTutorial) == 0) {
    setShown(Controls, true);
    if (const ObjectRef* first = element(TutorialImage, kTutorialEnd)) setShown(*first, true);
    playerdata::setInt(runtime(), playerdata::kTutorial, 1);
  }

  readLedger();
  log("Levels " + std::to_string(LevelCounter));

  // An index outside Bikes gives null, and an empty entry is caught by the test below. Either way
  // the level still starts, with Player empty and the index in the log.
  const Asset<Template>* bike =
      BikeCounter >= 0 && BikeCounter < static_cast<int>(Bikes.size()) ? &Bikes[static_cast<size_t>(BikeCounter)]
                                                                       : nullptr;
  Object* copy = nullptr;
  if (!bike || !*bike) {
    log("GameManager: no bike template for SelectedBike " + std::to_string(BikeCounter));
  } else if (Object* start = StartPoint.get()) {
    copy = instantiate(scene(), **bike, start->transform().position(), start->transform().rotation());
  }
  Player = copy;

  startRoutine(StartWorking());

  if (copy) {
    // SetPlayer must come first because it fills in Playerpoint. TotalDistance is then measured
    // once, in a straight line from the spawned rider to EndPoint; a respawn calls SetPlayer alone
    // and so keeps the full length.
    SetPlayer();
    if (Object* inner = Playerpoint.get())
      if (Object* end = EndPoint.get())
        TotalDistance = glm::distance(end->transform().position(), inner->transform().position());
  }

  send("GamePlayLevel_Started");
}

Routine GameManager::StartWorking() {
  // Until this wait is over, ridingStarted() reports false to the bike and the props.
  co_await wait(kStartDelay);
  setShown(Controls, true);
  if (TimerCount* timer = TimerCount::instance.get()) timer->timerIsRunning = true;
  // GO: the bike answers the controls from now on, and the phone as it is held now is level.
  ridingStarted_ = true;
  recentreTilt();
}

// Player must already hold the new bike. Playerpoint is set before the camera is looked up, so the
// distance display gets the new body even when there is no camera to follow it.
void GameManager::SetPlayer() {
  Object* bike = Player.get();
  if (!bike) return;
  Motorcycle_Controller* controller = bike->getComponent<Motorcycle_Controller>();
  if (!controller) return;
  Playerpoint = controller->Bodyinner;
  Camera* camera = Maincamera.get();
  if (!camera) return;
  if (SmoothFollow* follow = camera->object().getComponent<SmoothFollow>()) follow->target = Playerpoint;
}

// ---- heads-up display -------------------------------------------------------------

void GameManager::update() {
  Object* bike = Player.get();
  Object* inner = Playerpoint.get();
  if (bike && inner) PlayerDistance = glm::distance(bike->transform().position(), inner->transform().position());
  if (ui::Slider* bar = BikeSlider.get()) {
    bar->maxValue = TotalDistance;
    // Telling nobody of the change would still name the slider for the event, a string
    // built every frame of the ride.
    if (bar->onValueChanged.calls.empty() && bar->onValueChanged.listenerCount() == 0)
      bar->setValueWithoutNotify(PlayerDistance);
    else
      bar->setValue(PlayerDistance);
  }
  // Without a ScoreStats the last count stays on the display.
  if (ScoreStats* stats = ScoreStats::instance.get()) TotalScoreCount = stats->TotalScore;
  if (ui::Text* score = TotalScore.get()) score->text = std::to_string(TotalScoreCount);
  if (ui::Text* lives = TotalLifes.get()) lives->text = std::to_string(LifeCount);
}

// ---- crash, revive and the run's outcome --------------------------------------------

void GameManager::RevivePannel() {
  // A failed or completed run offers no revive.
  if (runOver_) return;
  // CountFail goes up in Checkpoint::Reset, once per respawn. With kRevives at 3, crashes that
  // find it at 0, 1 or 2 bring up the reset button, and the one that finds it at 3 fails the run.
  if (CountFail >= kRevives) {
    GameFail();
    return;
  }
  setShown(ResetButton, true);
  setShown(Controls, false);
}

void GameManager::Revive() {
  if (runOver_) return;
  setShown(Controls, true);
  // Nothing is counted here: CountFail and LifeCount change in Checkpoint::Reset, and only when
  // there is a place and a bike template to respawn with.
  if (Motorcycle_Controller* bike = Motorcycle_Controller::instance.get()) bike->ResetPlayer();
  setShown(ResetButton, false);
}

void GameManager::GameFail() {
  if (runOver_) return;
  // Set before anything else, so a second crash or a late finish report cannot save the score or
  // send the event again.
  runOver_ = true;
  setRiding(false);
  setShown(FailPannel, true);
  setShown(Controls, false);
  // With the count back at 0 RevivePannel would offer a revive again; its runOver_ test is what
  // prevents that.
  CountFail = 0;
  if (ScoreStats* stats = ScoreStats::instance.get()) stats->SaveScore();
  setShown(ResetButton, false);
  send("GamePlay_Fail");
  requestInterstitial();
}

void GameManager::GameComplete() {
  if (runOver_) return;
  runOver_ = true;
  setRiding(false);
  CountFail = 0;
  if (ScoreStats* stats = ScoreStats::instance.get()) stats->SaveScore();
  // Saved with the score, not when the result panel opens: a quit or a kill during the
  // success wait must not keep the coins and lose the unlock.
  log(unlockNextLevel(runtime(), LevelCounter));
  startRoutine(CompleteWaiting());
}

Routine GameManager::CompleteWaiting() {
  playExtra(SuccesClip);
  setShown(Controls, false);
  co_await wait(kResultDelay);
  setShown(CompletePannel, true);
  if (TimerCount* timer = TimerCount::instance.get()) timer->timerIsRunning = false;
  requestInterstitial();
  send("GamePlay_Success");
}

Routine GameManager::WaitingFail() {
  playExtra(FailClip);
  setShown(Controls, false);
  co_await wait(1);
  setShown(ResetButton, false);
  setTimeScale(kPausedTimeScale);
}

// Control returns to this class: Checkpoint::Reset stores the fresh bike in Player, puts back the
// score kept at that checkpoint and calls SetPlayer, so the camera moves over to the new body.
void GameManager::respawnAtCheckpoint() { Checkpoint::Reset(); }

void GameManager::showResetButton() {
  if (ResetButton) ResetButton->setActive(true);
}

// Coins, checkpoints and the result sounds share ExtraAudioSource, so the newest sound replaces
// the clip of the one before.
void GameManager::coinPickedUp() {
  if (AudioSource* source = ExtraAudioSource.get()) {
    source->clip = CoinsSounds;
    source->Play();
  }
}

// ---- pause and the ways out of a level ----------------------------------------------

void GameManager::GamePause() {
  // Riding has to end before the interstitial is requested below, or the gate would still hold
  // full-screen ads back.
  setRiding(false);
  setShown(PausePannel, true);
  setShown(Controls, false);
  // The level is slowed, not stopped: at 0.1 one second of level time takes ten real ones, and
  // routines already waiting go on at that pace.
  setTimeScale(kPausedTimeScale);
  requestInterstitial();
  send("GamePlay_Pause");
}

void GameManager::GameResume() {
  setShown(PausePannel, false);
  setShown(Controls, true);
  setTimeScale(1);
  // Resuming after the outcome must not mark the level as ridden again, which would hold back the
  // ads of the result.
  setRiding(!runOver_);
  // The phone is seldom held as it was before the pause.
  recentreTilt();
  send("GamePlay_Resume");
}

void GameManager::Home() {
  setShown(LoadingPannel, true);
  // Coming from a pause, the 5 second wait would otherwise last 50.
  setTimeScale(1);
  startRoutine(WaitingHome());
}

Routine GameManager::WaitingHome() {
  co_await wait(kHomeDelay);
  runtime().loadScene("Mainmenu");
  send("GamePlay_Success_Home");
}

void GameManager::GameRestart() {
  CountFail = 0;
  // The scene comes from the stored level number, the same one start() reads into LevelCounter.
  runtime().loadScene("Level" + std::to_string(playerdata::getInt(runtime(), playerdata::kLevels)));
  send("GamePlay_Success_Restart");
  log("Levels " + std::to_string(LevelCounter));
  // The time scale belongs to the runtime and start() does not set it, so a restart out of a pause
  // would otherwise ride at 0.1.
  setTimeScale(1);
}

void GameManager::GameNext() {
  CountFail = 0;
  setTimeScale(1);
  setShown(LoadingPannel, true);
  startRoutine(NextLoading());
}

Routine GameManager::NextLoading() {
  co_await wait(kNextDelay);
  Runtime& rt = runtime();
  const int level = playerdata::getInt(rt, playerdata::kLevels);
  // From level 4 this stores 5 and loads Level5. From level 9 a draw from 0 to 8 is stored
  // instead, so after drawing 2 the following Next leads to level 3.
  if (level < kLastLevel) {
    playerdata::setInt(rt, playerdata::kLevels, level + 1);
    rt.loadScene("Level" + std::to_string(level + 1));
    log("Levels " + std::to_string(level + 1));
  } else {
    // Past the last level the game goes on with any level but the last, at random.
    n = rt.random().range(0, kLastLevel);
    rt.loadScene("Level" + std::to_string(n));
    playerdata::setInt(rt, playerdata::kLevels, n);
  }
  send("GamePlay_Success_Next");
}

void GameManager::ResetPannel() { startRoutine(WaitingReset()); }

Routine GameManager::WaitingReset() { co_await wait(2); }

// ImageCount starts at 0, and each call hides the current element and shows the next. The first
// three calls reach elements 1, 2 and 3; the fourth hides 3 and leaves element 4 hidden as well,
// which ends the tutorial. Once the index is past the list, calls change nothing.
void GameManager::ControlsTutorial() {
  const ObjectRef* current = element(TutorialImage, ImageCount);
  if (!current) return;
  setShown(*current, false);
  ++ImageCount;
  const ObjectRef* next = element(TutorialImage, ImageCount);
  if (!next) return;
  setShown(*next, true);
  if (ImageCount >= kTutorialEnd) setShown(*next, false);
}

// ---- services ----------------------------------------------------------------------

void GameManager::send(const std::string& event) { CustomAnalytics::logLevelStarted(runtime(), event, LevelCounter); }

void GameManager::requestInterstitial() {
  if (AdsManager* ads = AdsManager::instance.get()) ads->OnShowInterstitial();
}

// Full-screen ads wait while a level is ridden; the pause panel and the results are not riding.
void GameManager::setRiding(bool riding) {
  if (FullScreenGate* gate = runtime().service<FullScreenGate>()) gate->setRiding(riding);
}

// A level can be unloaded in the middle of a ride, and the gate must not go on holding ads back
// for a level that is gone.
void GameManager::onDestroy() { setRiding(false); }

void GameManager::setTimeScale(float scale) { runtime().time().timeScale = scale; }

void GameManager::recentreTilt() {
  if (Input* input = runtime().service<Input>()) input->recentreTilt();
}

void GameManager::playExtra(const Asset<AudioClip>& clip) {
  AudioSource* source = ExtraAudioSource.get();
  // A missing clip leaves the source alone, so whatever it is playing goes on.
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace tf
