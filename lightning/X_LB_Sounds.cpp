/*
 * Plays the effect's sounds in two independent ways. Impacts and flickers are single clips that
 * share one source, each with a slightly random pitch. A continuous strike uses a high and a low
 * stream source, whose volume and pitch the strike loop adjusts on every tick.
 */
#include "lightning/X_LB_Sounds.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void X_LB_Sounds::describe(ClassBuilder<X_LB_Sounds>& c) {
  c.TF_FIELD(soundImpact)
      .TF_FIELD(soundsFlicker)
      .TF_FIELD(soundStreamHigh)
      .TF_FIELD(soundStreamLow)
      .TF_STATE(sound)
      .TF_OP(PlayStreamSound)
      .TF_OP(BalanceStreamSound)
      .TF_OP(PitchStreamSound)
      .TF_OP(StopStreamSound);
}

void X_LB_Sounds::Init(AudioSource* source) { sound = source; }

void X_LB_Sounds::PlaySound(const Asset<AudioClip>& clip) {
  AudioSource* s = sound.get();
  if (!s) return;
  s->clip = clip;
  s->pitch = PitchFlicker();
  s->Play();
}

void X_LB_Sounds::PlayRandomSound(const std::vector<Asset<AudioClip>>& clips) {
  if (clips.empty()) return;
  // The integer range leaves out its upper end, so pick is a valid index; the empty list has
  // already returned.
  const int pick = runtime().random().range(0, static_cast<int>(clips.size()));
  PlaySound(clips[static_cast<size_t>(pick)]);
}

void X_LB_Sounds::PlayStreamSound() {
  // A source that is already playing is left to run on rather than started again.
  if (AudioSource* high = soundStreamHigh.get(); high && !high->isPlaying()) high->Play();
  if (AudioSource* low = soundStreamLow.get(); low && !low->isPlaying()) low->Play();
}

void X_LB_Sounds::BalanceStreamSound(float branchAmount) {
  // Crossfades the two: 10 gives low 0.8 and high 0.2, while 50 leaves only the high one.
  const float b = branchAmount / 50;
  if (AudioSource* low = soundStreamLow.get()) low->volume = 1 - b;
  if (AudioSource* high = soundStreamHigh.get()) high->volume = b;
}

void X_LB_Sounds::PitchStreamSound(float flickeringStrength) {
  // A strength of 2.5 gives normal pitch, and 1 gives 0.85.
  const float pitch = (flickeringStrength - 2.5f) / 10 + 1;
  if (AudioSource* high = soundStreamHigh.get()) high->pitch = pitch;
  if (AudioSource* low = soundStreamLow.get()) low->pitch = pitch;
}

void X_LB_Sounds::StopStreamSound() {
  if (AudioSource* high = soundStreamHigh.get()) high->Stop();
  if (AudioSource* low = soundStreamLow.get()) low->Stop();
}

float X_LB_Sounds::PitchFlicker() { return 1 + runtime().random().range(-0.2f, 0.2f); }

}  // namespace tf
