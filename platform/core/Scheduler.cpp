/*
 * Keeps coroutines and delayed operation calls in two lists, and resumes or calls those that are
 * due when run is called. Entries hold their owner's id, which run looks up again before acting.
 * Stopping or cancelling only clears an entry's handle or owner; run alone erases, after its
 * loops, so positions stay valid while callbacks change the lists. Times and frames passed to
 * start, invoke and run must come from the same clock and counter, since they are compared
 * directly.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace tf {

Scheduler::~Scheduler() {
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
}

// On true the coroutine frame is freed and the handle is null, so the caller must not touch the
// promise again. An exception that ended the routine is logged here and goes no further.
bool Scheduler::finished(Entry& e) {
  if (!e.handle.done()) return false;
  if (auto err = e.handle.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      log_.write(std::string("Routine ended by an error: ") + ex.what());
    } catch (...) {
      log_.write("Routine ended by an unknown error");
    }
  }
  e.handle.destroy();
  e.handle = {};
  return true;
}

void Scheduler::settle(Entry& e, double now, uint64_t frame) {
  auto& p = e.handle.promise();
  e.byFrame = p.waitingFrame;
  // Counted from the actual resume time, not the previous due time: a 0.5 s wait begun at 1.02
  // ends at 1.52, so lateness adds up over repeated waits.
  e.due = now + p.waitSeconds;
  e.frame = frame;
}

RoutineId Scheduler::start(Component& owner, Routine routine, double now, uint64_t frame) {
  Routine::Handle h = routine.release();
  // Ids begin at 1, so 0 can stand for an empty routine.
  if (!h) return 0;
  Entry e{nextId_++, owner.id(), h, 0, 0, false};
  if (finished(e)) return e.id;  // ran to its end without waiting
  settle(e, now, frame);
  routines_.push_back(e);
  return e.id;
}

void Scheduler::kill(Entry& e) {
  // A routine that stops itself is still on the stack: free its frame once it suspends.
  if (e.handle == running_)
    runningKilled_ = true;
  else
    e.handle.destroy();
  e.handle = {};
}

void Scheduler::stop(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id && e.handle) kill(e);
}

void Scheduler::invoke(Component& owner, std::string operation, double dueTime, uint64_t frame) {
  invokes_.push_back({owner.id(), std::move(operation), dueTime, frame});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& operation) {
  for (auto& i : invokes_)
    if (i.owner == owner.id() && (operation.empty() || i.operation == operation)) i.owner = Id{};
}

bool Scheduler::isInvoking(const Component& owner, const std::string& operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const Invoke& i) { return i.owner == owner.id() && i.operation == operation; });
}

void Scheduler::dropOwner(const Component& owner, bool routinesOnly) {
  for (auto& e : routines_)
    if (e.owner == owner.id() && e.handle) kill(e);
  if (!routinesOnly) cancelInvoke(owner, "");
}

void Scheduler::run(double now, uint64_t frame) {
  // Entries added while running (a resumed routine starting another) wait for the next run.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = routines_[i];
    if (!e.handle || e.frame >= frame) continue;
    // The small tolerance absorbs rounding in summed times: ten steps of 0.1 give
    // 0.9999999999999999, which still meets a due time of 1.0.
    if (!e.byFrame && now + 1e-9 < e.due) continue;
    auto* owner = static_cast<Component*>(HandleTable::components().get(e.owner));
    if (!owner || owner->destroyPending()) continue;
    Routine::Handle h = e.handle;
    running_ = h;
    runningKilled_ = false;
    h.resume();
    running_ = {};
    // The vector may have grown while resuming; find the entry again by position.
    Entry& again = routines_[i];
    if (runningKilled_) {
      // kill has already cleared the entry's handle, so the frame is freed through the local copy.
      h.destroy();
      continue;
    }
    if (!finished(again)) settle(again, now, frame);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Entry& e) { return !e.handle; }),
                  routines_.end());

  size_t m = invokes_.size();
  for (size_t i = 0; i < m; ++i) {
    // Copied because the operation may add an invoke and make the vector reallocate.
    Invoke inv = invokes_[i];
    if (!inv.owner || inv.frame >= frame || now + 1e-9 < inv.due) continue;
    // Cleared before the call, so isInvoking no longer counts this entry while the operation runs.
    invokes_[i].owner = Id{};
    auto* owner = static_cast<Component*>(HandleTable::components().get(inv.owner));
    if (!owner || owner->destroyPending()) continue;
    if (const ClassInfo* info = owner->classInfo())
      if (const OperationInfo* op = info->operation(inv.operation)) {
        op->call(*owner, nullptr);
        continue;
      }
    log_.write("Invoke: " + owner->className() + " has no operation " + inv.operation);
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& i) { return !i.owner; }),
                 invokes_.end());
}

}  // namespace tf
