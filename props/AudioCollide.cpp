/*
 * Starts the referenced sound on each entry of a collider tagged Player, so several tagged
 * colliders on one bike call Play several times.
 */
#include "props/AudioCollide.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace tf {

void AudioCollide::describe(ClassBuilder<AudioCollide>& c) { c.TF_FIELD(audioSource); }

void AudioCollide::onTriggerEnter(Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (AudioSource* sound = audioSource.get()) sound->Play();
}

}  // namespace tf
