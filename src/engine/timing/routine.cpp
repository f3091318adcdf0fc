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
      : owner(owner), host(host.Pointer()), routine(std::move(started)), waiting(routine.frame), tag(tag) {}

  bool MayGoOn() const { return !ended && owner && (host == nullptr || host->IsActive()); }
  void Resume();

  Ref<Listener> owner;
  /// The owner's own object, so it is there as long as the owner is.
  const Object* host;
  double due = 0;
  int lastFrame = 0;
  bool realTime = false;
  bool ended = false;
  Routine routine;
  /// The innermost of the routines that await each other.
  std::coroutine_handle<> waiting;
  std::string tag;
};

namespace {

RunState<std::vector<std::unique_ptr<RunningRoutine>>> routines;
RunningRoutine* current = nullptr;

}  // namespace

void RunningRoutine::Resume() {
  RunningRoutine* outer = std::exchange(current, this);
  waiting.resume();
  current = outer;
  if (!routine.frame.done()) return;
  ended = true;
  owner->Guarded([this] { routine.await_resume(); });
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  current->waiting = waiting;
  current->realTime = realTime;
  current->due = (realTime ? Time::RealNow() : Time::Now()) + seconds - Time::kSlack;
  current->lastFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const { return routine && routine->MayGoOn(); }

void RoutineHandle::Kill() const {
  if (routine) routine->ended = true;
}

RoutineHandle Routines::Start(Routine routine, Listener& owner, const Ref<Object>& host, std::string_view tag) {
  if (host && !host->IsActive()) return {};
  auto& started = *routines->emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, host, tag));
  started.Resume();
  return RoutineHandle(started);
}

void Routines::KillTagged(std::string_view tag) {
  for (const auto& routine : *routines) {
    if (routine->tag == tag) routine->ended = true;
  }
}

void Routines::Step() {
  const int frame = Time::Frame();
  const double now = Time::Now();
  const double realNow = Time::RealNow();
  bool anyEnded = false;
  // By index, because a step may start more.
  for (size_t i = 0, count = routines->size(); i < count; ++i) {
    RunningRoutine& routine = *(*routines)[i];
    if (!routine.MayGoOn()) {
      routine.ended = true;
    } else if (frame > routine.lastFrame && (routine.realTime ? realNow : now) >= routine.due) {
      routine.Resume();
    }
    anyEnded |= routine.ended;
  }
  if (anyEnded) std::erase_if(*routines, [](const auto& routine) { return routine->ended; });
}

}  // namespace sirrel
