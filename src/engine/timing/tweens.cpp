/*
 * Runs the tweens, one pass a tick. `Add` gives a tween a place and lists it twice, in order of
 * adding and under its target; `Step` advances each one, begins it when its delay is over, and
 * sweeps out the ended ones after the pass. Until then `ended` is a mere flag, which lets
 * callbacks add and stop tweens in the middle of a pass. Displacements form a list of their own,
 * filled during a tick, applied after it and lifted before the next.
 */
#include "engine/timing/tweens.h"

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/core/run_state.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

/// With many tweens the time goes into waiting for their objects' memory, so that is asked for this far ahead.
constexpr size_t kLookAhead = 16;

/// What a tween was asked to do.
struct Request {
  Ref<Listener> owner;
  Motion motion;
  TweenOptions options;
  std::function<void(float)> apply{};
};

/// What each tick needs of a tween. These lie side by side, and most ticks never look at the request.
struct Running {
  Ref<Object> target;
  /// Its key in the index, which outlasts the target.
  const Object* key;
  std::unique_ptr<Request> request;
  /// Negative during the delay.
  double elapsed;
  int addedFrame;
  float seconds;
  Ease ease;
  bool realTime;
  bool begun = false;
  bool backwards = false;
  bool ended = false;
  Motion::Glide glide{};
};

struct Displacement {
  Ref<Object> target;
  Vec3 offset;
  Vec3 home{};
  Vec3 displaced{};
};

struct State {
  /// Tweens stay in their places, and the places of ended ones are used again.
  std::deque<Running> places;
  // Free places, by address. The addresses hold because a deque that grows at its end does not
  // move its elements.
  std::vector<Running*> vacant;
  /// In the order in which they were added.
  std::vector<Running*> all;
  std::unordered_map<const Object*, std::vector<Running*>> byTarget;
  std::vector<Displacement> displacements;
};

RunState<State> state;

std::vector<Running*> Of(const Object& target, std::string_view name = {}) {
  std::vector<Running*> found;
  if (const auto entry = state->byTarget.find(&target); entry != state->byTarget.end()) {
    std::ranges::copy_if(entry->second, std::back_inserter(found), [&](const Running* tween) {
      // The index goes by address, and a new object may get that of a destroyed one whose tweens
      // are not yet swept out; the check of `target` keeps those from it.
      return !tween->ended && tween->target && (name.empty() || tween->request->options.name == name);
    });
  }
  return found;
}

bool Repeats(const Request& a, const Request& b) {
  const auto terms = [](const TweenOptions& o) {
    // Functions cannot be compared, so the type of what `done` holds stands in for it. Lambdas
    // written in two places differ; one lambda with other captures does not.
    return std::tie(o.seconds, o.speed, o.delay, o.ease, o.loop, o.realTime, o.local, o.name, o.done.target_type());
  };
  return a.motion.arguments == b.motion.arguments && terms(a.options) == terms(b.options);
}

void CallBack(const Request& request, const std::function<void()>& callback) {
  if (callback && request.owner) request.owner->Guarded(callback);
}

void Begin(Running& tween) {
  Request& request = *tween.request;
  if (request.motion.kind != Motion::Kind::FREE) {
    for (Running* rival : Of(*tween.target)) {
      // The list holds this tween too, which is passed over because it has not begun. Delayed
      // rivals are left alone as well and settle the matter when their own turn comes.
      if (!rival->begun || rival->request->motion.kind != request.motion.kind) continue;
      (Repeats(request, *rival->request) ? tween : *rival).ended = true;
    }
    // A dropped repeat leaves before `begin` and `started`, so the earlier tween goes on
    // undisturbed.
    if (tween.ended) return;
  }
  Motion::Course course = request.motion.begin();
  tween.begun = true;
  tween.glide = course.glide;
  request.apply = std::move(course.apply);
  // A length of 300 at a speed of 100 takes 3 seconds. A length of 0 takes none, and the tween
  // arrives in its first step.
  if (request.options.speed > 0) tween.seconds = course.length / request.options.speed;
  CallBack(request, request.options.started);
}

void Apply(Running& tween, float share) {
  if (const Motion::Glide& glide = tween.glide; glide.set != nullptr) {
    (*tween.target.*glide.set)(Lerp(glide.from, glide.to, share));
  } else if (tween.request->motion.needsOwner && !tween.request->owner) {
    // Ending it here also makes `Advance` return before it calls `done`.
    tween.ended = true;
  } else {
    tween.request->apply(share);
  }
}

void Advance(Running& tween, float delta) {
  tween.elapsed += delta;
  if (!tween.begun) {
    // A delay of 0.5 starts at -0.5, and a sum of 30 ticks may fall a hair short of 0; without the
    // slack it would begin a tick late.
    if (tween.elapsed < -Time::kSlack) return;
    // What the delay overshot is dropped, so the first step shows the start value, unless the
    // tween takes no time at all.
    tween.elapsed = 0;
    Begin(tween);
    // Either a repeat was dropped or `started` has stopped the tween.
    if (tween.ended) return;
  }
  // With 0 seconds this is true at once, which also keeps the division below from a zero divisor.
  const bool arrived = tween.elapsed >= tween.seconds - Time::kSlack;
  const float eased = Eased(tween.ease, arrived ? 1 : static_cast<float>(tween.elapsed / tween.seconds));
  Apply(tween, tween.backwards ? 1 - eased : eased);
  if (!arrived || tween.ended) return;

  const TweenOptions& options = tween.request->options;
  tween.elapsed = 0;
  tween.ended = options.loop == Loop::NONE;
  if (options.loop == Loop::PING_PONG) tween.backwards = !tween.backwards;
  // Last, when the state is settled: in `done`, a tween that does not loop already counts as
  // ended, and `IsRunning` leaves it out.
  CallBack(*tween.request, options.done);
}

void Vacate(Running& tween) {
  const auto entry = state->byTarget.find(tween.key);
  std::erase(entry->second, &tween);
  if (entry->second.empty()) state->byTarget.erase(entry);
  tween.request.reset();
  state->vacant.push_back(&tween);
}

}  // namespace

void Tweens::Add(Listener& owner, Object& target, Motion motion, TweenOptions options) {
  if (state->vacant.empty()) state->vacant.push_back(&state->places.emplace_back());
  Running* tween = state->vacant.back();
  state->vacant.pop_back();
  *tween = {target, &target, nullptr, -options.delay, Time::Frame(), options.seconds, options.ease, options.realTime};
  // `options` is moved away here, so the fields needed in each tick had to be copied first.
  tween->request = std::make_unique<Request>(Request{owner, std::move(motion), std::move(options)});
  state->all.push_back(tween);
  state->byTarget[&target].push_back(tween);
}

void Tweens::Stop(const Object& target, std::string_view name) {
  // Only marked, since a callback may call this while `Step` walks the list.
  for (Running* tween : Of(target, name)) tween->ended = true;
}

bool Tweens::IsRunning(const Object& target, std::string_view name) { return !Of(target, name).empty(); }

void Tweens::Step() {
  const int frame = Time::Frame();
  const float delta = Time::Delta();
  bool anyEnded = false;
  // By index, because a callback may add more; those begin in the next tick.
  for (size_t i = 0, count = state->all.size(); i < count; ++i) {
    // Two stages: the record is fetched 32 ahead, so that 16 ahead its target can be read without
    // a wait.
    if (i + 2 * kLookAhead < count) {
      __builtin_prefetch(state->all[i + 2 * kLookAhead]);
      __builtin_prefetch(&state->all[i + 2 * kLookAhead]->glide);
      state->all[i + kLookAhead]->target.Prefetch();
    }
    Running& tween = *state->all[i];
    if (!tween.target) tween.ended = true;
    if (!tween.ended && tween.target->IsActive()) {
      try {
        // A tween added earlier in this tick gets no time yet, so its delay counts from the next
        // one. In real time a whole tick passes even at scale 0.
        Advance(tween, tween.addedFrame == frame ? 0 : tween.realTime ? Time::kTick : delta);
      } catch (const Fault& fault) {
        // A fault costs only this tween; the others still get their step.
        tween.ended = true;
        ReportFault("a tween on " + tween.target->Path() + ": " + fault.what());
      }
    }
    anyEnded |= tween.ended;
  }
  // A tween stopped after its turn may go unnoticed here. It does nothing more, and the next step
  // finds it.
  if (!anyEnded) return;
  std::erase_if(state->all, [](Running* tween) {
    if (tween->ended) Vacate(*tween);
    return tween->ended;
  });
}

void Tweens::Displace(Object& target, Vec3 offset) { state->displacements.push_back({target, offset}); }

void Tweens::ApplyDisplacements() {
  for (Displacement& each : state->displacements) {
    if (!each.target) continue;
    // Two offsets on one object stack: at 10, with 3 and then 5, the homes are 10 and 13 and it is
    // drawn at 18.
    each.home = each.target->LocalPosition();
    each.displaced = each.home + each.offset;
    each.target->SetLocalPosition(each.displaced);
  }
}

void Tweens::LiftDisplacements() {
  // From the back, so that stacked offsets come undone in turn: 18 to 13, then 13 to 10.
  for (; !state->displacements.empty(); state->displacements.pop_back()) {
    const Displacement& each = state->displacements.back();
    // If something else has placed the object since, that position stands.
    if (each.target && each.target->LocalPosition() == each.displaced) each.target->SetLocalPosition(each.home);
  }
}

}  // namespace sirrel
