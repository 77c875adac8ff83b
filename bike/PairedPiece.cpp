/*
 * Registers the partner link; the showing and hiding is inline in the header.
 */
#include "bike/PairedPiece.h"

#include "platform/core/Describe.h"

namespace tf {

void PairedPiece::describe(ClassBuilder<PairedPiece>& c) { c.TF_FIELD(partner); }

}  // namespace tf
