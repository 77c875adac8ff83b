/*
 * Turns repeated hit calls into one lasting strike: each hit restarts a timer, the first also
 * switches the effects on, and update switches them off once the timer outruns the hold time.
 */
#include "lightning/StrikeFlare.h"

#include "platform/core/Describe.h"
#include "platform/core/Runtime.h"

namespace tf {

void StrikeFlare::describe(ClassBuilder<StrikeFlare>& c) {
  c.TF_FIELD(flare)
      .TF_FIELD(sparks)
      .TF_FIELD(thunder)
      .TF_FIELD(thunderClips)
      .TF_FIELD(holdTime)
      .TF_STATE(strikes)
      .TF_STATE(lit)
      .TF_OP(Struck);
}

void StrikeFlare::start() { show(false); }

void StrikeFlare::Struck() {
  // Reset before the early return, so later hits prolong the strike without counting or clapping
  // again.
  sinceHit_ = 0;
  if (lit) return;
  ++strikes;
  show(true);
  AudioSource* clap = thunder.get();
  if (clap && !thunderClips.empty()) {
    clap->clip = thunderClips[static_cast<size_t>(runtime().random().range(0, static_cast<int>(thunderClips.size())))];
    clap->Play();
  }
}

void StrikeFlare::update() {
  if (!lit) return;
  sinceHit_ += time().deltaTime;
  if (sinceHit_ > holdTime) show(false);
}

void StrikeFlare::show(bool on) {
  lit = on;
  if (Light* l = flare.get()) l->setEnabled(on);
  if (ParticleSystem* p = sparks.get()) {
    if (on)
      p->Play();
    else
      p->Stop();
  }
}

}  // namespace tf
