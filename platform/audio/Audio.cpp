/*
 * Shares a fixed pool of backend voices among all sources; a slot's index in voices_ is also the
 * backend's voice number. Starting a sound claims a slot, stamps it with a new serial and, for a
 * main clip, returns both as a ticket. Later calls check the ticket first, so a stale one does
 * nothing. The per-frame update places the listener, advances the backend, then frees ended voices
 * and refreshes the others.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoiceBackend.h"
#include "platform/core/Object.h"

namespace tf {
namespace {

// Brings a source's fields into range before the backend sees them. Volume is capped at 1 but
// volumeScale is not: volume 1.5 with scale 2 gives gain 2. A maxDistance below minDistance is
// raised to it, so 5 and 2 become 5 and 5.
VoiceSettings settingsOf(const AudioSource& s, float volumeScale, bool loop) {
  VoiceSettings v;
  v.gain = s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f) * std::max(volumeScale, 0.f);
  v.pitch = std::max(s.pitch, 0.f);
  v.loop = loop;
  v.spatialBlend = std::clamp(s.spatialBlend, 0.f, 1.f);
  v.position = s.transform().position();
  v.minDistance = std::max(s.minDistance, 0.f);
  v.maxDistance = std::max(s.maxDistance, v.minDistance);
  v.rolloff = s.rolloffMode;
  return v;
}

}  // namespace

// The count is read through backend_, since the parameter has been moved from by then. This relies
// on backend_ being declared before voices_, and on a non-null backend.
Audio::Audio(std::unique_ptr<VoiceBackend> backend)
    : backend_(std::move(backend)), voices_(static_cast<size_t>(backend_->voiceCount())) {
  listeners_.reserve(8);
  backend_->setListenerGain(listenerVolume_);
}

Audio::~Audio() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role != Role::Free) release(voices_[i], static_cast<int>(i));
}

bool Audio::playsSamples() const { return backend_->playsSamples(); }

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::max(volume, 0.f);
  backend_->setListenerGain(listenerVolume_);
}

// Returns a slot ready to fill, or -1 when main clips hold every voice. The first pass takes the
// lowest slot that is free or has ended; the second cuts the one-shot with the smallest serial.
// With a main clip at serial 2 and one-shots at 4 and 7, the one at 4 goes.
int Audio::claimVoice() {
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.role == Role::Free) return static_cast<int>(i);
    // A voice whose sound has ended is free even before the frame's update says so.
    if (backend_->state(static_cast<int>(i)) == VoiceState::Stopped) {
      release(v, static_cast<int>(i));
      return static_cast<int>(i);
    }
  }
  int oldest = -1;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role == Role::OneShot && (oldest < 0 || voices_[i].serial < voices_[oldest].serial))
      oldest = static_cast<int>(i);
  // Only one-shots are cut: a source's own clip (music, an engine loop) plays on.
  if (oldest >= 0) release(voices_[oldest], oldest);
  return oldest;
}

// The backend stops before the slot is reset, because the reset drops the slot's hold on the clip
// being played. It also clears the serial, which makes the old ticket stale.
void Audio::release(Voice& voice, int index) {
  backend_->stop(index);
  voice = Voice{};
}

VoiceTicket Audio::playMain(AudioSource& source, std::shared_ptr<AudioClip> clip) {
  if (!clip) return {};
  int index = claimVoice();
  if (index < 0) return {};
  Voice& v = voices_[index];
  v.role = Role::Main;
  v.owner = &source;
  v.serial = nextSerial_++;
  v.volumeScale = 1;
  // The clip moves into the slot before the start, so the slot already keeps it alive when the
  // backend receives it.
  v.clip = std::move(clip);
  backend_->start(index, *v.clip, settingsOf(source, 1, source.loop));
  return {index, v.serial};
}

// No ticket is returned, so a one-shot can be reached later only through the calls that take the
// source's id. It never loops, whatever the source's loop field says.
bool Audio::playOneShot(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return false;
  int index = claimVoice();
  if (index < 0) return false;
  Voice& v = voices_[index];
  v.role = Role::OneShot;
  v.owner = &source;
  v.serial = nextSerial_++;
  v.volumeScale = volumeScale;
  v.clip = std::move(clip);
  backend_->start(index, *v.clip, settingsOf(source, volumeScale, false));
  return true;
}

// The serial tells a reused slot from the original: a ticket for voice 3 with serial 10 finds
// nothing once voice 3 plays serial 15.
const Audio::Voice* Audio::voiceOf(const VoiceTicket& ticket) const {
  if (ticket.index < 0 || ticket.index >= static_cast<int>(voices_.size())) return nullptr;
  const Voice& v = voices_[ticket.index];
  return v.role != Role::Free && v.serial == ticket.serial ? &v : nullptr;
}

void Audio::stop(const VoiceTicket& ticket) {
  if (voiceOf(ticket)) release(voices_[ticket.index], ticket.index);
}

bool Audio::isPlaying(const VoiceTicket& ticket) const {
  return voiceOf(ticket) && backend_->state(ticket.index) == VoiceState::Playing;
}

float Audio::offset(const VoiceTicket& ticket) const {
  return voiceOf(ticket) ? backend_->offset(ticket.index) : 0.f;
}

void Audio::setOffset(const VoiceTicket& ticket, float seconds) {
  if (voiceOf(ticket)) backend_->setOffset(ticket.index, seconds);
}

void Audio::stopAll(Id source) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role != Role::Free && voices_[i].owner.id() == source) release(voices_[i], static_cast<int>(i));
}

void Audio::pauseAll(Id source) {
  // Paused voices keep their slots, though a paused one-shot can still be cut when the pool is
  // full.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role != Role::Free && voices_[i].owner.id() == source) backend_->pause(static_cast<int>(i));
}

void Audio::resumeAll(Id source) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role != Role::Free && voices_[i].owner.id() == source) backend_->resume(static_cast<int>(i));
}

// Asks the backend as well as the role, so a sound that ended since the last update is not
// counted.
int Audio::busyVoiceCount() const {
  int n = 0;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].role != Role::Free && backend_->state(static_cast<int>(i)) != VoiceState::Stopped) ++n;
  return n;
}

// Removing first avoids duplicates and moves a listener added again to the end, where update looks
// first.
void Audio::addListener(AudioListener& listener) {
  removeListener(listener);
  listeners_.push_back(&listener);
}

void Audio::removeListener(AudioListener& listener) {
  Id id = listener.id();
  std::erase_if(listeners_, [id](const Ref<AudioListener>& r) { return r.id() == id || !r; });
}

// The owner must be alive, which update checks before calling. The stored volumeScale keeps a
// one-shot's own loudness while the source's volume changes.
void Audio::applySettings(int index) {
  Voice& v = voices_[index];
  AudioSource* s = v.owner.get();
  backend_->apply(index, settingsOf(*s, v.volumeScale, v.role == Role::Main && s->loop));
}

void Audio::update(float unscaledSeconds) {
  // Searches from the newest back and takes the first active listener. With none, the backend is
  // given no new position this frame.
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (AudioListener* l = it->get(); l && l->isActiveAndEnabled()) {
      backend_->setListener(l->transform().position(), l->transform().rotation());
      break;
    }
  // Advancing comes before the states are read, so a voice that ends in this step is released in
  // the same pass.
  backend_->advance(unscaledSeconds);
  for (size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.role == Role::Free) continue;
    int index = static_cast<int>(i);
    // A source that is gone takes its sounds with it.
    if (!v.owner || backend_->state(index) == VoiceState::Stopped)
      release(v, index);
    else
      applySettings(index);
  }
}

}  // namespace tf
