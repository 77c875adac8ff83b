/*
 * Lists friction and bounciness for the record's field description.
 */
#include "platform/physics/PhysicMaterial.h"

#include "platform/core/Describe.h"

namespace tf {

void PhysicMaterial::describeRecord(Fields<PhysicMaterial>& f) { f.TF_FIELD(friction).TF_FIELD(bounciness); }

}  // namespace tf
