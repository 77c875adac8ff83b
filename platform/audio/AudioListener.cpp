/*
 * Enters the listener in the audio service while it is enabled and forwards the global volume to
 * that service. Without the service, setting the volume does nothing and reading it gives 1.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"

namespace tf {

// The listener has no fields or operations of its own to describe.
void AudioListener::describe(ClassBuilder<AudioListener>&) {}

float AudioListener::volume(const Runtime& runtime) {
  const Audio* audio = runtime.service<Audio>();
  return audio ? audio->listenerVolume() : 1.f;
}

void AudioListener::setVolume(Runtime& runtime, float volume) {
  if (Audio* audio = runtime.service<Audio>()) audio->setListenerVolume(volume);
}

void AudioListener::onEnable() {
  if (Audio* audio = runtime().service<Audio>()) audio->addListener(*this);
}

void AudioListener::onDisable() {
  if (Audio* audio = runtime().service<Audio>()) audio->removeListener(*this);
}

}  // namespace tf
