/*
 * Runs coroutines across ticks. Start adds a routine to a shared list and runs its first step;
 * when it reaches a Wait, await_suspend finds its entry through `current` and notes when and where
 * to go on. Step resumes the entries that are due and clears away those that have ended.
 */
#include "engine/timing/routine.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "engine/scene/object.h"
#include "engine/timing/time.h"

namespace sirrel {

struct RunningRoutine : Tracked {
  RunningRoutine(Routine started, Listener& owner, const Ref<Object>& host, std::string_view tag)
      : owner(owner),
        host(host.Pointer()),
        hostActivations(host ? host->Activations() : 0),
        routine(std::move(started)),
        waiting(routine.frame),
        tag(tag) {}

  bool MayGoOn() const {
    // Comparing the activations ends the routine even if the host was switched off and on again
    // between two looks.
    return !ended && owner && (host == nullptr || (host->IsActive() && host->Activations() == hostActivations));
  }
  void Resume();

  Ref<Listener> owner;
  /// The owner's own object, so it is there as long as the owner is.
  const Object* host;
  int hostActivations;
  int lastFrame = 0;
  bool ended = false;
  // Must be declared before `waiting`, which is initialised from its frame.
  Routine routine;
  /// The innermost of the routines that await each other.
  std::coroutine_handle<> waiting;
  std::string tag;
};

namespace {

/// A routine that ends while it waits is cleared away within this many ticks.
constexpr size_t kSweepTicks = 64;

/// All that a tick needs to see of a routine that goes on waiting.
struct Sleeper {
  // Held by pointer so that it stays in place when a routine starts another and the list grows.
  std::unique_ptr<RunningRoutine> routine;
  double due = 0;
  bool realTime = false;
};

RunState<std::vector<Sleeper>> sleepers;
size_t current = 0;

void Resume(size_t index) {
  // A step may start another routine, which nests this call; restoring the index lets the outer
  // one's next wait find its own entry.
  const size_t outer = std::exchange(current, index);
  (*sleepers)[index].routine->Resume();
  current = outer;
}

}  // namespace

void RunningRoutine::Resume() {
  waiting.resume();
  // An awaited routine that finishes passes control to its caller, so this holds once the
  // outermost one is done.
  if (!routine.frame.done()) return;
  ended = true;
  owner->Guarded([this] { routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  Sleeper& sleeper = (*sleepers)[current];
  sleeper.realTime = realTime;
  sleeper.due = (realTime ? Time::RealNow() : Time::Now()) + seconds - Time::kSlack;
  sleeper.routine->waiting = waiting;
  // Step compares this with the current frame, so even a wait of zero seconds does not resume in
  // the same tick.
  sleeper.routine->lastFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const { return routine && routine->MayGoOn(); }

void RoutineHandle::Kill() const {
  // Just a mark, as the routine may be running now; Step destroys it later.
  if (routine) routine->ended = true;
}

RoutineHandle Routines::Start(Routine routine, Listener& owner, const Ref<Object>& host, std::string_view tag) {
  if (host && !host->IsActive()) return {};
  sleepers->push_back({std::make_unique<RunningRoutine>(std::move(routine), owner, host, tag)});
  const RoutineHandle handle(*sleepers->back().routine);
  Resume(sleepers->size() - 1);
  return handle;
}

void Routines::KillTagged(std::string_view tag) {
  for (const Sleeper& sleeper : *sleepers) {
    // The pointer may be null during a Step, between clearing an entry and erasing it.
    if (sleeper.routine && sleeper.routine->tag == tag) sleeper.routine->ended = true;
  }
}

void Routines::Step() {
  const int frame = Time::Frame();
  const double now = Time::Now();
  const double realNow = Time::RealNow();
  bool anyEnded = false;
  // By index, because a step may start more.
  for (size_t i = 0, count = sleepers->size(); i < count; ++i) {
    const Sleeper& sleeper = (*sleepers)[i];
    const bool due = (sleeper.realTime ? realNow : now) >= sleeper.due;
    // Adding the index spreads the checks of waiting routines over the ticks.
    if (!due && (i + frame) % kSweepTicks != 0) continue;
    // Resume may grow the list and leave `sleeper` dangling, but this object stays where it is.
    const RunningRoutine& routine = *sleeper.routine;
    if (due && frame > routine.lastFrame && routine.MayGoOn()) Resume(i);
    if (routine.MayGoOn()) continue;
    (*sleepers)[i].routine.reset();
    anyEnded = true;
  }
  // Erasing waits until after the loop, so that indices hold throughout it.
  if (anyEnded) std::erase_if(*sleepers, [](const Sleeper& sleeper) { return !sleeper.routine; });
}

}  // namespace sirrel
