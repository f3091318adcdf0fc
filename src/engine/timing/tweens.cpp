#include "engine/timing/tweens.h"

#include <memory>
#include <unordered_map>

#include "engine/core/run_state.h"
#include "engine/scene/object.h"
#include "engine/timing/time.h"

namespace sirrel {
namespace {

struct Running {
  Ref<Object> target;
  Ref<Listener> owner;
  /// Its place in the index, which outlasts the target.
  const Object* key;
  /// Negative during the delay.
  double elapsed;
  int addedFrame;
  bool begun = false;
  bool backwards = false;
  bool ended = false;
  Motion::Course course{};
  TweenOptions options;
  Motion motion;
};

struct Displacement {
  Ref<Object> target;
  Vec3 offset;
  Vec3 home{};
  Vec3 displaced{};
};

struct State {
  std::vector<std::unique_ptr<Running>> all;
  std::unordered_map<const Object*, std::vector<Running*>> byTarget;
  std::vector<Displacement> displacements;
};

RunState<State> state;

std::vector<Running*> Of(const Object& target, std::string_view name = {}) {
  std::vector<Running*> found;
  if (const auto entry = state->byTarget.find(&target); entry != state->byTarget.end()) {
    std::ranges::copy_if(entry->second, std::back_inserter(found), [&](const Running* tween) {
      return !tween->ended && tween->target && (name.empty() || tween->options.name == name);
    });
  }
  return found;
}

bool SameRequest(const Running& a, const Running& b) {
  const auto terms = [](const TweenOptions& o) {
    return std::tie(o.speed, o.delay, o.ease, o.loop, o.realTime, o.local, o.name);
  };
  return a.motion.arguments == b.motion.arguments && terms(a.options) == terms(b.options) &&
         (a.options.speed > 0 || a.options.seconds == b.options.seconds) &&
         a.options.done.target_type() == b.options.done.target_type();
}

void CallBack(const Running& tween, const std::function<void()>& callback) {
  if (callback && tween.owner) tween.owner->Guarded(callback);
}

void Begin(Running& tween) {
  if (tween.motion.kind != Motion::Kind::FREE) {
    for (Running* rival : Of(*tween.target)) {
      if (!rival->begun || rival->motion.kind != tween.motion.kind) continue;
      (SameRequest(tween, *rival) ? tween : *rival).ended = true;
    }
    if (tween.ended) return;
  }
  tween.begun = true;
  tween.course = tween.motion.begin();
  if (tween.options.speed > 0) tween.options.seconds = tween.course.length / tween.options.speed;
  CallBack(tween, tween.options.started);
}

void Advance(Running& tween, float delta) {
  tween.elapsed += delta;
  if (!tween.begun) {
    if (tween.elapsed < -Time::kSlack) return;
    tween.elapsed = 0;
    Begin(tween);
    if (tween.ended) return;
  }
  const TweenOptions& options = tween.options;
  const bool arrived = tween.elapsed >= options.seconds - Time::kSlack;
  const float share = arrived ? 1 : static_cast<float>(tween.elapsed / options.seconds);
  const float eased = Eased(options.ease, share);
  tween.course.apply(tween.backwards ? 1 - eased : eased);
  if (!arrived || tween.ended) return;

  tween.elapsed = 0;
  tween.ended = options.loop == Loop::NONE;
  if (options.loop == Loop::PING_PONG) tween.backwards = !tween.backwards;
  CallBack(tween, options.done);
}

void Forget(const Running& tween) {
  const auto entry = state->byTarget.find(tween.key);
  std::erase(entry->second, &tween);
  if (entry->second.empty()) state->byTarget.erase(entry);
}

}  // namespace

void Tweens::Add(Listener& owner, Object& target, Motion motion, TweenOptions options) {
  Running& tween = *state->all.emplace_back(new Running{.target = target,
                                                        .owner = owner,
                                                        .key = &target,
                                                        .elapsed = -options.delay,
                                                        .addedFrame = Time::Frame(),
                                                        .options = std::move(options),
                                                        .motion = std::move(motion)});
  state->byTarget[&target].push_back(&tween);
}

void Tweens::Stop(const Object& target, std::string_view name) {
  for (Running* tween : Of(target, name)) tween->ended = true;
}

bool Tweens::IsRunning(const Object& target, std::string_view name) { return !Of(target, name).empty(); }

void Tweens::Step() {
  const int frame = Time::Frame();
  const float delta = Time::Delta();
  bool anyEnded = false;
  // By index, because a callback may add more; those begin in the next tick.
  for (size_t i = 0, count = state->all.size(); i < count; ++i) {
    Running& tween = *state->all[i];
    if (!tween.target || (tween.motion.needsOwner && !tween.owner)) tween.ended = true;
    if (!tween.ended && tween.target->IsActive()) {
      const float passed = tween.addedFrame == frame ? 0 : tween.options.realTime ? Time::kTick : delta;
      try {
        Advance(tween, passed);
      } catch (const Fault& fault) {
        tween.ended = true;
        ReportFault("a tween on " + tween.target->Path() + ": " + fault.what());
      }
    }
    anyEnded |= tween.ended;
  }
  if (!anyEnded) return;
  std::erase_if(state->all, [](const auto& tween) {
    if (tween->ended) Forget(*tween);
    return tween->ended;
  });
}

void Tweens::Displace(Object& target, Vec3 offset) { state->displacements.push_back({target, offset}); }

void Tweens::ApplyDisplacements() {
  for (Displacement& each : state->displacements) {
    if (!each.target) continue;
    each.home = each.target->LocalPosition();
    each.displaced = each.home + each.offset;
    each.target->SetLocalPosition(each.displaced);
  }
}

void Tweens::LiftDisplacements() {
  for (; !state->displacements.empty(); state->displacements.pop_back()) {
    const Displacement& each = state->displacements.back();
    if (each.target && each.target->LocalPosition() == each.displaced) each.target->SetLocalPosition(each.home);
  }
}

}  // namespace sirrel
