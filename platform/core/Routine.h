#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/RecycledBlocks.h"

namespace tf {

// A timed routine: a C++20 coroutine that waits in scaled game time or for a frame.
//   Routine blink() { for (;;) { co_await wait(3); hide(); co_await wait(2); show(); } }
//   startRoutine(blink());
class Routine {
 public:
  struct promise_type {
    double waitSeconds = 0;  // requested by the last co_await wait(s)
    bool waitingFrame = false;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Frames are recycled (RecycledBlocks.h): a routine started in play, such as a
    // collected coin's countdown, takes the frame of one that has ended. Safe because a
    // frame is made and destroyed on the thread of the runtime that resumes it, and the
    // sized delete hands back the size the frame was made with.
    static void* operator new(std::size_t size) { return takeRecycledBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { returnRecycledBlock(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitSeconds = seconds;
    h.promise().waitingFrame = false;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitingFrame = true; }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }

using RoutineId = uint64_t;

}  // namespace tf
