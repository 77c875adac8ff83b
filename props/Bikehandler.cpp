/*
 * Looks up the AudioSource on its own object once at start and keeps the reference.
 */
#include "props/Bikehandler.h"

#include "platform/core/Describe.h"
#include "platform/core/Object.h"

namespace tf {

void Bikehandler::describe(ClassBuilder<Bikehandler>& c) { c.TF_STATE(audioSource); }

void Bikehandler::start() { audioSource = object().getComponent<AudioSource>(); }

}  // namespace tf
