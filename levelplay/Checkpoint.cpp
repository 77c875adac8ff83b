#include "levelplay/Checkpoint.h"

#include "bike/Motorcycle_Controller.h"
#include "levelplay/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Template.h"
#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace tf {

void Checkpoint::describe(ClassBuilder<Checkpoint>& c) {
  c.TF_FIELD(Anim)
      .TF_FIELD(motorcycleMould)
      .TF_FIELD(tagToCheck)
      .TF_STATE(PickImage)
      .TF_FIELD(objectToChangeColor)
      .TF_FIELD(CheckPointImage)
      .TF_STATIC(lastPoint)
      .TF_STATIC(scoreAtLastPoint)
      .TF_STATIC(NewPlayer);
}

void Checkpoint::start() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  PickImage = gm->PickImage;
  if (!lastPoint) {
    lastPoint = gm->StartPoint;
    // The start point is "taken" with the tally the bike has now; a tally kept from an
    // earlier level must not come back on the first respawn of this one.
    scoreAtLastPoint = Motorcycle_Controller::score;
  }
  if (!motorcycleMould) {
    const int i = gm->BikeCounter;
    if (i >= 0 && i < static_cast<int>(gm->Bikes.size())) motorcycleMould = gm->Bikes[static_cast<size_t>(i)];
  }
  moto = motorcycleMould;
}

void Checkpoint::onTriggerEnter(Collider& other) {
  if (ui::Image* marker = CheckPointImage.get()) marker->sprite = PickImage;
  if (lastPoint.get() == &object()) return;
  if (!other.object().compareTag(tagToCheck)) return;
  if (GameManager* gm = GameManager::instance.get()) {
    if (AudioSource* source = gm->ExtraAudioSource.get(); source && gm->CheckPointSound) {
      source->clip = gm->CheckPointSound;
      source->Play();
    }
  }
  if (Animator* anim = Anim.get()) anim->setEnabled(true);
  lastPoint = &object();
  scoreAtLastPoint = Motorcycle_Controller::score;
}

void Checkpoint::Reset() {
  GameManager* gm = GameManager::instance.get();
  Object* point = lastPoint.get();
  // Without a level, a place or a bike to respawn nothing is counted or changed.
  if (!gm || !point || !moto) return;
  GameManager::CountFail += 1;
  gm->LifeCount -= 1;
  // Upright, whatever way the checkpoint itself is turned.
  Object* copy = instantiate(gm->scene(), *moto, point->transform().position(), glm::identity<Quat>());
  if (!copy) return;
  NewPlayer = copy;
  gm->Player = copy;
  Motorcycle_Controller::score = scoreAtLastPoint;
  gm->SetPlayer();
}

}  // namespace tf
