/*
 * Keeps the list of running tweens and moves them on with each advance(). A starter such as move()
 * or field() builds a track and passes it to start(), which appends an entry and returns a handle
 * made of the owner and an id. Handles look their entry up by id on each call, so they survive the
 * list growing or closing up. Ending a tween only sets its ended flag; advance() later removes the
 * entry, then runs the completions it has collected.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/FieldCodec.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace tf {

Tweens& Tweens::of(Runtime& runtime) {
  Tweens* t = runtime.service<Tweens>();
  if (!t) throw std::logic_error("tweens are not installed on this runtime (installTween)");
  return *t;
}

namespace {
// More tweens than a level runs at once, so that starting one in play does not grow the
// list nor ask the heap for its track.
constexpr size_t kReserved = 64;
}  // namespace

Tweens::Tweens() {
  running_.reserve(kReserved);
  completing_.reserve(kReserved);
  reserveTweenTracks(kReserved);
}

Tween Tweens::start(std::unique_ptr<TweenTrack> track, float seconds) {
  Running r;
  // Ids count up and are not reused, so an old handle cannot reach a newer tween, and begin() can
  // compare ids to tell which tween started later.
  r.id = nextId_++;
  r.key = track->key();
  r.track = std::move(track);
  r.duration = std::max(seconds, 0.f);
  running_.push_back(std::move(r));
  return Tween(this, running_.back().id);
}

Tween Tweens::move(Object& target, const Vec3& worldPosition, float seconds) {
  return start(positionTrack(target, PositionSpace::World, worldPosition), seconds);
}

Tween Tweens::moveLocal(Object& target, const Vec3& localPosition, float seconds) {
  return start(positionTrack(target, PositionSpace::Local, localPosition), seconds);
}

Tween Tweens::moveLocalX(Object& target, float localX, float seconds) {
  return start(positionTrack(target, PositionSpace::LocalX, Vec3(localX, 0, 0)), seconds);
}

Tween Tweens::rotate(Object& target, const Vec3& worldEulerDegrees, float seconds) {
  return start(rotationTrack(target, false, worldEulerDegrees), seconds);
}

Tween Tweens::rotateLocal(Object& target, const Vec3& localEulerDegrees, float seconds) {
  return start(rotationTrack(target, true, localEulerDegrees), seconds);
}

Tween Tweens::value(Component& owner, const std::string& property, std::function<float()> get,
                    std::function<void(float)> set, float to, float seconds) {
  return start(valueTrack(owner, property, std::move(get), std::move(set), to), seconds);
}

Tween Tweens::field(Component& owner, const std::string& fieldName, float to, float seconds) {
  const ClassInfo* info = owner.classInfo();
  const FieldInfo* f = info ? info->field(fieldName) : nullptr;
  if (!f || f->isStatic)
    throw FieldError("cannot tween '" + fieldName + "': " + (info ? info->name : std::string("the component")) +
                     " has no such field");
  // Checked here, so a wrong field type throws at the call that starts the tween and not in the
  // middle of a frame.
  if (!f->write(&owner).is_number())
    throw FieldError("cannot tween '" + fieldName + "' of " + info->name + ": it is not a number");
  Component* c = &owner;
  auto get = [c, f] { return f->write(c).get<float>(); };
  // The track blends from its own unrounded start value, so rounding does not build up: an integer
  // field going from 0 to 3 is set to 2 at eased 0.5 (1.5 rounded).
  auto set = [c, f](float v) {
    NullFieldReader none;
    Json value = v;
    // An integer field takes the nearest whole number on the way.
    if (f->write(c).is_number_integer()) value = static_cast<long long>(std::lround(v));
    f->read(c, value, none);
  };
  // The field name becomes the key's property, so this tween competes with a value() tween given
  // the same name on the same component.
  return start(valueTrack(owner, fieldName, get, set, to), seconds);
}

// An ended tween counts as absent even while its entry is still in the list. The pointer holds
// only until running_ next changes.
Tweens::Running* Tweens::find(uint64_t id) {
  for (auto& r : running_)
    if (r.id == id && !r.ended) return &r;
  return nullptr;
}

const Tweens::Running* Tweens::find(uint64_t id) const {
  for (auto& r : running_)
    if (r.id == id && !r.ended) return &r;
  return nullptr;
}

// Takes the start value, then settles who owns the property. If tween 5 is moving when tween 7
// begins, 5 is superseded; if 7 is already moving when the delay of 5 runs out, 5 is superseded at
// once. Rivals still waiting out their delay are skipped, as they settle it when they begin.
void Tweens::begin(Running& r) {
  r.begun = true;
  r.track->begin();
  for (auto& other : running_) {
    if (&other == &r || other.ended || !other.begun || other.superseded) continue;
    if (!(other.key == r.key)) continue;
    // Started earlier: this one takes over. Started later but already moving (it had
    // a shorter delay): it keeps the property.
    if (other.id < r.id)
      other.superseded = true;
    else
      r.superseded = true;
  }
}

void Tweens::advance(float scaledDt) {
  // Tweens started by code called from here join the next advance.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (r.ended) continue;
    // Must come before any begin, apply or finish on the track. The completion is dropped with the
    // entry.
    if (!r.track->alive()) {
      r.ended = true;
      continue;
    }
    r.elapsed += scaledDt;
    if (r.elapsed < r.delay) continue;
    if (!r.begun) begin(r);
    // Time past the delay counts at once: delay 0.5, duration 2 and elapsed 1.5 give t = 0.5. A
    // zero duration goes straight to the end, avoiding the division.
    double t = r.duration > 0 ? (r.elapsed - r.delay) / r.duration : 1.0;
    if (t >= 1.0) {
      if (!r.superseded) r.track->finish();
      r.ended = true;
      // Collected, not called here: a callback that starts a tween could reallocate running_ and
      // leave r dangling. It also lets callbacks see every tween already moved for this step.
      if (r.onComplete) completing_.push_back(std::move(r.onComplete));
    } else if (!r.superseded) {
      r.track->apply(applyEase(r.ease, static_cast<float>(t)));
    }
  }
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& r) { return r.ended; }),
                 running_.end());
  // A completion may start tweens; they join the next advance.
  for (size_t i = 0; i < completing_.size(); ++i) {
    std::function<void()> done = std::move(completing_[i]);
    if (done) done();
  }
  completing_.clear();
}

// Only marks the entries, so it does not disturb a loop over running_. Component values match
// through the id of the owning object.
void Tweens::cancelAll(const Object& target) {
  for (auto& r : running_)
    if (r.track->object() == target.id()) r.ended = true;
}

bool Tweens::isTweening(const Object& target) const {
  for (auto& r : running_)
    if (!r.ended && r.track->object() == target.id()) return true;
  return false;
}

size_t Tweens::activeCount() const {
  return static_cast<size_t>(
      std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.ended; }));
}

Tween& Tween::setEase(Ease ease) {
  if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->ease = ease;
  return *this;
}

Tween& Tween::setDelay(float seconds) {
  // Progress is measured from elapsed minus delay, so raising the delay of a moving tween sets it
  // back.
  if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->onComplete = std::move(callback);
  return *this;
}

void Tween::cancel() {
  if (auto* r = owner_ ? owner_->find(id_) : nullptr) r->ended = true;
}

bool Tween::isActive() const { return owner_ && owner_->find(id_) != nullptr; }

}  // namespace tf
