/*
 * Lists the record's four fields by name, so that reflection can reach them.
 */
#include "frontend/ModeSelection.h"

#include "platform/core/Describe.h"

namespace tf {

void ModeSelection::describeRecord(Fields<ModeSelection>& f) {
  f.TF_FIELD(ModeName).TF_FIELD(LevelsPannel).TF_FIELD(ModeButton).TF_FIELD(Levels);
}

}  // namespace tf
