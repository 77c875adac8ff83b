/*
 * Lists the prop component classes and passes them, with the type registry of the given runtime,
 * to registerComponents in a single call. The function keeps no state of its own.
 */
#include "props/Register.h"

#include "platform/core/Runtime.h"
#include "props/AddForce.h"
#include "props/AirGravity.h"
#include "props/AnimationTrigger.h"
#include "props/AudioCollide.h"
#include "props/Bikehandler.h"
#include "props/CameraViewChanges.h"
#include "props/CameraZoom.h"
#include "props/ChangeRotationofbike.h"
#include "props/CoinsCollector.h"
#include "props/CrowdAnimations.h"
#include "props/EntityTrue.h"
#include "props/Entityfalse.h"
#include "props/GroundCheck.h"
#include "props/PathCarrier.h"
#include "props/Quillfen.h"
#include "props/RigidBodyFalse.h"
#include "props/ShiningMoving.h"
#include "props/SmoothFollow.h"
#include "props/StuntsBike.h"
#include "props/TranparentObject.h"
#include "props/galssbreak.h"

namespace tf {

void registerProps(Runtime& runtime) {
  // The classes are template arguments, so a new prop needs both its header included above and its
  // name in this list; one that is only included is not registered by this call.
  registerComponents<SmoothFollow, CameraViewChanges, CameraZoom, CoinsCollector, AddForce, AirGravity,
                     ChangeRotationofbike, RigidBodyFalse, StuntsBike, GroundCheck, Bikehandler, AnimationTrigger,
                     EntityTrue, Entityfalse, galssbreak, CrowdAnimations, AudioCollide, TranparentObject,
                     ShiningMoving, Quillfen, PathCarrier>(runtime.types());
}

}  // namespace tf
