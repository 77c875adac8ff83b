#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace tf {

class Component;
class Log;

// Pending routines and delayed calls, all owned by a component and resumed in scaled
// game time. A wait started in one frame is never resumed in that same frame.
class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineId start(Component& owner, Routine routine, double now, uint64_t frame);
  void stop(RoutineId id);
  void invoke(Component& owner, std::string operation, double dueTime, uint64_t frame);
  void cancelInvoke(const Component& owner, const std::string& operation);  // "" = all
  bool isInvoking(const Component& owner, const std::string& operation) const;
  // Everything owned by the component ends now (it is being destroyed).
  void dropOwner(const Component& owner, bool routinesOnly = false);

  // Resumes what is due at scaled time `now` in frame `frame`.
  void run(double now, uint64_t frame);
  size_t pendingRoutines() const { return routines_.size(); }
  size_t pendingInvokes() const { return invokes_.size(); }

 private:
  struct Entry {
    RoutineId id;
    Id owner;
    Routine::Handle handle;
    double due;        // scaled time at which a wait ends
    uint64_t frame;    // frame in which it last suspended
    bool byFrame;
  };
  struct Invoke {
    Id owner;
    std::string operation;
    double due;
    uint64_t frame;
  };
  void settle(Entry& entry, double now, uint64_t frame);
  bool finished(Entry& entry);
  void kill(Entry& entry);

  Log& log_;
  std::vector<Entry> routines_;
  std::vector<Invoke> invokes_;
  RoutineId nextId_ = 1;
  Routine::Handle running_;
  bool runningKilled_ = false;
};

}  // namespace tf
