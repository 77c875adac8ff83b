/*
 * Moves a component through its life: handle registration, waking, enable and disable reports,
 * start and destruction. The awake, enable and start steps set their flag before running the hook,
 * so a hook that calls back in does not run twice. Timed work goes to the runtime's scheduler with
 * this component as owner, which lets destruction drop it in one call.
 */
#include "platform/core/Component.h"

#include <exception>

#include "platform/core/Runtime.h"

namespace tf {

// object_ is still null while constructors run, so the accessors below cannot be used there.
Component::Component() { id_ = HandleTable::components().add(this); }
Component::~Component() { HandleTable::components().remove(id_); }

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->runtime(); }
const Time& Component::time() const { return runtime().time(); }

const std::string& Component::className() const {
  static const std::string unnamed = "Component";
  return classInfo_ ? classInfo_->name : unnamed;
}

bool Component::isActiveAndEnabled() const {
  return object_ && enabled_ && !destroyPending_ && !object_->destroyPending() && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (awoken_) refreshEnabled();
}

// Reports no enable state itself; refreshEnabled has to follow, and does nothing until awoken_ is
// set here.
void Component::doAwake() {
  if (awoken_ || destroyed_) return;
  awoken_ = true;
  awake();
}

void Component::refreshEnabled() {
  if (!awoken_ || destroyed_) return;
  bool now = isActiveAndEnabled();
  if (now == enabledState_) return;
  // Stored before the hook: if onEnable disables the component, the nested call compares false
  // with true and runs onDisable.
  enabledState_ = now;
  if (now)
    onEnable();
  else
    onDisable();
}

void Component::doStart() {
  if (started_) return;
  started_ = true;
  start();
}

void Component::doDestroy() {
  if (destroyed_) return;
  // onDisable runs only if onEnable was reported, and before onDestroy; a component that never
  // woke gets neither.
  if (awoken_ && enabledState_) {
    enabledState_ = false;
    onDisable();
  }
  runtime().scheduler().dropOwner(*this);
  if (awoken_) onDestroy();
  destroyed_ = true;
}

RoutineId Component::startRoutine(Routine routine) {
  return runtime().scheduler().start(*this, std::move(routine), time().time, time().frameCount);
}

void Component::stopRoutine(RoutineId id) { runtime().scheduler().stop(id); }
void Component::stopAllRoutines() { runtime().scheduler().dropOwner(*this, /*routinesOnly=*/true); }

void Component::invoke(const std::string& operation, float delaySeconds) {
  // A delay of 2 asked for at time 10 is passed on as 12.
  runtime().scheduler().invoke(*this, operation, time().time + delaySeconds, time().frameCount);
}

void Component::cancelInvoke(const std::string& operation) { runtime().scheduler().cancelInvoke(*this, operation); }
void Component::cancelInvoke() { runtime().scheduler().cancelInvoke(*this, ""); }
bool Component::isInvoking(const std::string& operation) const {
  return runtime().scheduler().isInvoking(*this, operation);
}

void Component::log(const std::string& line) const { object_->runtime().log().write(line); }

}  // namespace tf
