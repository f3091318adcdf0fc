#pragma once

#include <coroutine>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"

namespace sirrel {

class Listener;
class Object;
struct RunningRoutine;

/// A wait that a routine can `co_await`. It lasts until a later tick, however short it is.
struct Wait {
  float seconds = 0;
  bool realTime = false;

  static bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  static void await_resume() {}
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {seconds, false}; }
/// Goes on counting while the game is paused.
inline Wait RealSeconds(float seconds) { return {seconds, true}; }

/// Work that spans ticks, written as a coroutine. It does nothing until a behaviour starts it or another routine
/// awaits it. Take arguments by value, and never make a capturing lambda a routine: its captures would not last.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct Finish {
      static bool await_ready() noexcept { return false; }
      static std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
        return finished.promise().caller;
      }
      static void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static Finish final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  /// Awaiting a routine runs it as part of the caller, which goes on in the tick in which it ends.
  static bool await_ready() { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
  }

 private:
  friend struct RunningRoutine;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

/// Waits until `condition()` holds, looking at once and then in each tick.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

/// A routine that calls `work()` after `seconds` of game time.
template <class Work>
Routine After(float seconds, Work work) {
  co_await Seconds(seconds);
  work();
}

/// Names a routine that was started. It is safe to keep and use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const Ref<RunningRoutine>& routine) : routine(routine) {}

  bool IsRunning() const;
  /// A routine that kills itself runs on to its next wait.
  void Kill() const;

 private:
  Ref<RunningRoutine> routine;
};

/// The scheduler. Behaviours start routines through `Behaviour::StartRoutine`.
class Routines {
 public:
  /// Runs the first step at once. The routine ends with `owner`, and when `host`, if given, is inactive.
  static RoutineHandle Start(Routine routine, Listener& owner, const Ref<Object>& host, std::string_view tag);
  /// Kills every routine with that tag, whoever started it.
  static void KillTagged(std::string_view tag);
  static void Step();
};

}  // namespace sirrel
