#include "props/GroundCheck.h"

#include "platform/core/Describe.h"

namespace tf {

void GroundCheck::describe(ClassBuilder<GroundCheck>& /*c*/) {}

}  // namespace tf
