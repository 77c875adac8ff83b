#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace tf {

// Held as assets only: Template.h, which holds a template's JSON, is for the code that
// builds copies.
struct Template;

// A checkpoint along the track. The last one the player passed is where a revive puts
// a fresh bike; that bookkeeping is shared by all checkpoints of the level.
class Checkpoint : public Component {
 public:
  TF_COMPONENT(Checkpoint);
  Ref<Animator> Anim;
  Asset<Template> motorcycleMould;
  std::string tagToCheck = "Player";
  Asset<ui::Sprite> PickImage;
  Ref<MeshRenderer> objectToChangeColor;
  Ref<ui::Image> CheckPointImage;
  // The checkpoint to respawn at; the level's start point until one is taken. It reads
  // empty once its scene is unloaded, so each level run starts from its own start point.
  static inline ObjectRef lastPoint;

  // Respawns the bike at `lastPoint` and hands it to the level controller.
  static void Reset();

  void onTriggerEnter(Collider& other) override;

  // For tests and tools: the respawn bookkeeping.
  static const Asset<Template>& respawnTemplate() { return moto; }
  static int flipTallyAtLastPoint() { return scoreAtLastPoint; }
  static ObjectRef lastRespawn() { return NewPlayer; }

 protected:
  void start() override;

 private:
  static inline Asset<Template> moto;
  static inline int scoreAtLastPoint = 0;
  static inline ObjectRef NewPlayer;
};

}  // namespace tf
