/*
 * Builds a throwaway object around an AudioSource, sets the source up and starts it.
 */
#include "platform/audio/PlayClipAtPoint.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"

namespace tf {

Object* playClipAtPoint(Runtime& runtime, const Asset<AudioClip>& clip, const Vec3& position, float volume) {
  Scene* scene = runtime.scene();
  // Checked before anything is created, so a failed call leaves no object behind in the scene.
  if (!scene || !clip) return nullptr;
  Object& object = scene->createObject("One shot audio");
  object.transform().setPosition(position);
  auto* source = object.addComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->playOnAwake = false;
  source->spatialBlend = 1;
  source->destroyObjectWhenDone();
  source->Play();
  return &object;
}

}  // namespace tf
